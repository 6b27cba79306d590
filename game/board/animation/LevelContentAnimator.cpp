/*
 * Queues animation layers for one piece of content and plays them one at a time, the lowest
 * priority number first. Callers add or remove layers and mark the queue dirty; a single Logic
 * routine on the field's or space's coroutine core runs the front layer's Play and polls each
 * frame for a change of front. Such a change only raises breakFlag: an open-loop-close layer then
 * winds down through its close clip, while a one-shot ignores it and plays out. The running flag
 * keeps a second Logic from starting, and the generation number shuts out runs that
 * StopAllImmediate cut off.
 */
#include "game/board/animation/LevelContentAnimator.h"

#include "engine/scene/GameObject.h"
#include "framework/core/routines/CoroutineExtensions.h"
#include "framework/core/spaces/Space.h"
#include "framework/ui/animation/animator/ContentAnimator.h"
#include "framework/ui/audio/ContentSound.h"
#include "game/board/content/LevelContent.h"
#include "game/board/field/Field.h"

#include <algorithm>

namespace KMatchThree::Core {

Korvane::Enumerator LevelContentAnimator::OneShotLayer::Play(std::shared_ptr<LevelContentAnimator> owner, BreakTest) {
    if (!clip.empty()) {
        owner->PlaySound(clip);
        Korvane::Enumerator clipPlaying = owner->PlayClipAndWaitInternal(clip);
        co_yield clipPlaying;
    }
    // Set even when no clip could play, since Logic replays a front layer for as long as it is
    // incomplete.
    complete = true;
}

// Between the open and close clips the layer holds, with or without a loop clip, until the break
// test or toComplete lets it go on; a loop clip that no longer plays ends the hold too. Only
// toComplete marks the layer complete, so one that was merely interrupted stays queued and starts
// again from its open clip once it is back in front.
Korvane::Enumerator LevelContentAnimator::OpenLoopCloseLayer::Play(std::shared_ptr<LevelContentAnimator> owner,
                                                                   BreakTest breaking) {
    if (owner->HasClip(open)) {
        owner->PlaySound(open);
        Korvane::Enumerator opening = owner->PlayClipAndWaitInternal(open);
        co_yield opening;
    }
    if (owner->HasClip(loop)) {
        owner->PlayClipInternal(loop, Engine::WrapMode::Loop);
        for (;;) {
            const bool looping = owner->animator && owner->animator->IsPlaying(loop);
            if (!looping || breaking() || toComplete) {
                if (owner->animator) {
                    Korvane::Enumerator ending = owner->animator->CompleteAndWait(loop);
                    co_yield ending;
                }
                break;
            }
            co_yield nullptr;
        }
    } else {
        while (!breaking() && !toComplete) co_yield nullptr;
    }
    if (owner->HasClip(close)) {
        owner->PlaySound(close);
        Korvane::Enumerator closing = owner->PlayClipAndWaitInternal(close);
        co_yield closing;
    }
    if (toComplete) complete = true;
}

LevelContentAnimator::LevelContentAnimator(const std::shared_ptr<LevelContent>& owner) : levelContent(owner) {
    if (!owner || !owner->body) return;
    const auto object = owner->body->gameObject();
    if (!object) return;
    animator = object->GetComponent<Korvane::ContentAnimator>();
    sound = object->GetComponent<Korvane::ContentSound>();
}

bool LevelContentAnimator::HasClip(const std::string& clip) const {
    return animator && !clip.empty() && animator->HasClip(clip);
}

void LevelContentAnimator::PlaySound(const std::string& name) {
    if (sound && simulation && simulation->AllowSounds()) sound->Play(name);
}

std::shared_ptr<LevelContentAnimator::OneShotLayer> LevelContentAnimator::PlayClip(const std::string& clip) {
    // Comes before the CanAnimate test, so a clip can still be heard while animations are off; the
    // caller gets a null layer then.
    PlaySound(clip);
    if (!CanAnimate()) return nullptr;
    // Asking again for the one-shot that is already current joins it instead of queueing a repeat;
    // one still waiting further back is not matched and gets a second layer.
    if (const auto front = std::dynamic_pointer_cast<OneShotLayer>(currentlayer); front && front->clip == clip)
        return front;
    auto layer = std::make_shared<OneShotLayer>(clip);
    Add(layer);
    return layer;
}

Korvane::Enumerator LevelContentAnimator::PlayClipAndWait(const std::string& clip) {
    auto layer = PlayClip(clip);
    if (!layer) return {};
    return WaitComplete(std::move(layer));
}

Korvane::Enumerator LevelContentAnimator::WaitComplete(std::shared_ptr<IAnimationLayer> layer) {
    while (!layer->isComplete()) co_yield nullptr;
}

Korvane::Enumerator LevelContentAnimator::Wait() {
    while (currentlayer && !currentlayer->isComplete()) co_yield nullptr;
}

std::shared_ptr<LevelContentAnimator::OpenLoopCloseLayer>
LevelContentAnimator::PlayOpenLoopClose(const std::string& open, const std::string& loop, const std::string& close,
                                        std::int32_t priority) {
    if (!CanAnimate()) return nullptr;
    auto layer = std::make_shared<OpenLoopCloseLayer>(open, loop, close, priority);
    Add(layer);
    return layer;
}

void LevelContentAnimator::Stop(const std::shared_ptr<IAnimationLayer>& layer) {
    if (!Remove(layer)) return;
    layer->Stop();
    // Logic polls this flag; without it a layer taken out while playing would not be told to
    // break.
    isDirty = true;
}

Korvane::Enumerator LevelContentAnimator::StopAndWait(std::shared_ptr<IAnimationLayer> layer) {
    if (!layer || std::find(layers.begin(), layers.end(), layer) == layers.end()) co_return;
    const bool inFront = layer == currentlayer;
    Stop(layer);
    // A layer that is not current has no routine to wind down, so taking it off the queue is
    // enough.
    if (!inFront) co_return;
    Korvane::Enumerator waiting = Wait();
    co_yield waiting;
}

Korvane::Enumerator LevelContentAnimator::StopAllAndWait() {
    for (const auto& layer : layers) layer->Stop();
    layers.clear();
    isDirty = true;
    Korvane::Enumerator waiting = Wait();
    co_yield waiting;
}

void LevelContentAnimator::StopAllImmediate() {
    for (const auto& layer : layers) layer->Stop();
    layers.clear();
    if (animator) animator->Stop();
    // A dying piece stops its clips twice, nearly always with no routine of them left: the core that
    // runs them is looked up only for a routine to stop.
    if (logic || !playing.expired()) {
        const auto core = Core();
        if (logic && core) core->Stop(Korvane::Enumerator(logic));
        logic.reset();
        if (const auto shown = playing.lock(); shown && core) core->Stop(Korvane::Enumerator(shown));
    }
    playing.reset();
    running = false;
    // Each Logic run keeps the number it was started with: run 4 finds 5 or more here and returns
    // without touching running or logic, which may already belong to a newer run.
    ++generation;
    currentlayer.reset();
}

void LevelContentAnimator::PlayClipInternal(const std::string& clip, Engine::WrapMode mode) {
    PlaySound(clip);
    if (CanAnimate()) animator->Play(clip, mode);
}

Korvane::Enumerator LevelContentAnimator::PlayClipAndWaitInternal(std::string clip) {
    if (!CanAnimate()) co_return;
    Korvane::Enumerator clipPlaying = animator->PlayAndWait(clip);
    if (clipPlaying) co_yield clipPlaying;
}

void LevelContentAnimator::Animate() {
    isDirty = true;
    if (running) return;
    const auto core = Core();
    if (!core) return;
    // Set before Run because Logic can finish inside that call and clear it; set afterwards, it
    // would stay true with no routine alive and layers added later would never start.
    running = true;
    auto routine = core->Run(Logic(++generation));
    // The routine's first step runs inside Run; a routine that already ended is no routine.
    logic = running ? std::move(routine) : nullptr;
}

bool LevelContentAnimator::CanAnimate() const { return animator && simulation && simulation->AllowAnimations(); }

std::shared_ptr<Korvane::Coroutines::CoroutineCore> LevelContentAnimator::Core() const {
    const auto owner = levelContent.lock();
    if (!owner) return nullptr;
    if (const auto board = owner->field(); Korvane::IsAlive(board)) return board->coroutine;
    // Content of the level space has no field; its clips run on the space's core.
    if (const auto place = owner->space()) return place->coroutine;
    return nullptr;
}

void LevelContentAnimator::Add(std::shared_ptr<IAnimationLayer> layer) {
    layers.push_back(std::move(layer));
    // Stable, so layers of one priority play in the order they came.
    std::stable_sort(layers.begin(), layers.end(),
                     [](const auto& left, const auto& right) { return left->priority() < right->priority(); });
    Animate();
}

bool LevelContentAnimator::Remove(const std::shared_ptr<IAnimationLayer>& layer) {
    const auto found = std::find(layers.begin(), layers.end(), layer);
    if (found == layers.end()) return false;
    layers.erase(found);
    return true;
}

bool LevelContentAnimator::ClipPlayerRuns() const {
    if (!animator || !animator->IsPlaying()) return false;
    // A clip on an inactive body never ends: waiting for it would hold the layers for ever.
    const auto object = animator->gameObject();
    return Engine::IsAlive(object) && object->activeInHierarchy();
}

Korvane::Enumerator LevelContentAnimator::Logic(std::uint64_t run) {
    const std::weak_ptr<LevelContentAnimator> weak = weak_from_this();
    const BreakTest breaking = [weak] {
        const auto self = weak.lock();
        return self && self->breakFlag;
    };
    breakFlag = false;
    // A run cut off by StopAllImmediate may still take one step; it then leaves everything alone.
    const auto current = [this, run] { return run == generation; };
    for (;;) {
        if (!current()) co_return;
        if (layers.empty()) break;
        // A clip still playing on the body is brought to its end before a layer starts. The queue
        // may change during that wait, so the loop begins again instead of going on with an old
        // front.
        if (ClipPlayerRuns()) {
            animator->Complete();
            while (ClipPlayerRuns() && current()) co_yield nullptr;
            continue;
        }
        const auto front = layers.front();
        currentlayer = front;
        if (front->isComplete()) {
            Remove(front);
            currentlayer.reset();
            continue;
        }
        // Clears the break that ended the previous layer, which would otherwise end this one's
        // loop at once.
        breakFlag = false;
        const auto ended = std::make_shared<bool>(false);
        // Neither the core nor the layer's routine is held across the waits below: the routine holds
        // this animator, and a space closed mid-layer would otherwise leave the two holding each other.
        if (const auto core = Core())
            playing = core->Run(Korvane::Coroutines::CoroutineExtensions::ContinueWith(
                front->Play(shared_from_this(), breaking), [ended] { *ended = true; }));
        else
            break;
        while (!*ended) {
            if (!current()) co_return;
            // Only a different front interrupts. With a loop of priority 5 playing, adding another
            // 5 queues behind it and changes nothing; adding a 0 goes in front, so the loop
            // closes, the 0 plays and is removed, and the 5 opens again.
            if (isDirty && (layers.empty() || layers.front() != front)) breakFlag = true;
            co_yield nullptr;
        }
        playing.reset();
        isDirty = false;
        if (front->isComplete()) {
            Remove(front);
            currentlayer.reset();
        }
    }
    // Reached only by the run that is still current, as a cut-off run returns above; a later
    // Animate can then start a new one.
    logic.reset();
    running = false;
}

} // namespace KMatchThree::Core
