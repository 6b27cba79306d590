/*
 * Plays named clips on an object by the frame time. Play enables one state and rewinds it, Update
 * advances the enabled states, and SampleState poses the object through a binding made on first
 * use. States hold the running time while the clips stay shared and unchanged. SetFields fills the
 * list, and Start then plays the default clip if asked to.
 */
#include "engine/animation/Animation.h"

#include "engine/animation/AnimationClips.h"
#include "engine/loop/Time.h"
#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"

#include <utility>

namespace Engine {

AnimationState::AnimationState(std::string name, std::shared_ptr<const AnimationClip> clip)
    : stateName(std::move(name)), stateClip(std::move(clip)) {}

void Animation::SetClip(std::shared_ptr<const AnimationClip> value) {
    defaultClip = std::move(value);
    if (defaultClip && !GetState(defaultClip->name())) AddClip(defaultClip, defaultClip->name());
}

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip, std::string name) {
    if (!clip) return;
    // The first clip added becomes the default, unless one was set before.
    if (!defaultClip) defaultClip = clip;
    for (auto& state : stateList)
        if (state->name() == name) {
            // The new state takes the old one's place in the order but starts with fresh time,
            // speed and binding. Pointers from GetState to the old state dangle after this.
            state = std::make_unique<AnimationState>(std::move(name), std::move(clip));
            return;
        }
    stateList.push_back(std::make_unique<AnimationState>(std::move(name), std::move(clip)));
}

AnimationState* Animation::GetState(std::string_view name) {
    for (const auto& state : stateList)
        if (state->name() == name) return state.get();
    return nullptr;
}

bool Animation::Play() {
    // The default is matched by clip, not by name, since its state may be known under another
    // name.
    for (const auto& state : stateList)
        if (defaultClip && state->clip() == defaultClip) return Play(state->name());
    return false;
}

bool Animation::Play(std::string_view name) {
    AnimationState* played = GetState(name);
    if (!played) return false;
    // Only the named state stays enabled; its speed and wrap mode are kept.
    for (const auto& state : stateList) state->enabled = false;
    played->enabled = true;
    played->time = 0;
    return true;
}

void Animation::Stop() {
    for (const auto& state : stateList) {
        state->enabled = false;
        state->time = 0;
    }
}

bool Animation::isPlaying() const {
    for (const auto& state : stateList)
        if (state->enabled) return true;
    return false;
}

void Animation::Sample() {
    for (const auto& state : stateList)
        if (state->enabled) SampleState(*state);
}

void Animation::SampleState(AnimationState& state) {
    const auto object = gameObject();
    if (!Engine::IsAlive(object) || !state.stateClip) return;
    // The binding is kept for later samples, so paths are looked up once and children added
    // afterwards are not found.
    if (!state.binding) state.binding.emplace(state.stateClip, object);
    state.binding->Sample(state.time);
}

void Animation::SetFields(const FieldValues& fields) {
    Behaviour::SetFields(fields);
    if (const std::string* names = fields.Find("clips")) {
        std::string_view rest = *names;
        while (!rest.empty()) {
            const auto comma = rest.find(',');
            // For "walk,run" the comma is at 4, giving "walk" and leaving "run"; then no comma is
            // found, so the whole rest is taken and the loop ends. Unknown names are skipped.
            const std::string_view name = rest.substr(0, comma);
            if (auto found = AnimationClips::Find(name)) AddClip(std::move(found), std::string(name));
            rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        }
    }
    if (const std::string* name = fields.Find("clip"))
        if (auto found = AnimationClips::Find(*name)) {
            // Passes a copy because the pointer is still needed for the default, which replaces
            // the one "clips" may have set.
            AddClip(found, *name);
            defaultClip = std::move(found);
        }
    playAutomatically = fields.Bool("playAutomatically", playAutomatically);
}

void Animation::Start() {
    if (playAutomatically) Play();
}

void Animation::Update() {
    for (const auto& state : stateList) {
        if (!state->enabled) continue;
        state->time += Time::DeltaTime() * state->speed;
        const WrapMode mode =
            state->wrapMode == WrapMode::Default && state->stateClip ? state->stateClip->wrapMode() : state->wrapMode;
        const float length = state->length();
        float sampled = state->time;
        if (mode == WrapMode::Loop)
            sampled = WrapTime::Repeat(state->time, length);
        else if (mode == WrapMode::PingPong)
            sampled = WrapTime::PingPong(state->time, length);
        // The wrapped time is lent to the state for sampling only. The running time goes back
        // afterwards, so the next frame wraps from the full elapsed time.
        const float kept = state->time;
        state->time = sampled;
        SampleState(*state);
        state->time = kept;
        // Tested after sampling so the end pose is applied: with length 2 and time 2.04 the
        // binding clamps to 2, then the state stops and rewinds. Default on both state and clip
        // acts as Once.
        if ((mode == WrapMode::Default || mode == WrapMode::Once) && state->time >= length) {
            state->enabled = false;
            state->time = 0;
        }
    }
}

} // namespace Engine
