/*
 * Plays named clips on an object, one playback at a time. The Play methods look a record up and
 * replace the current State; Sample then advances that State by the frame's delta, which poses the
 * object and fires the events passed, and drops it once it has finished. The waiting methods are
 * coroutines that watch the playback from frame to frame. IOnAnimateHandler components in the
 * hierarchy are told after each step and again in LateUpdate while something plays.
 */
#include "framework/ui/animation/animator/ContentAnimator.h"

#include "engine/loop/Time.h"
#include "engine/platform/Guarded.h"
#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/ui/animation/animator/AnimationEventUtilities.h"
#include "framework/ui/animation/animator/IOnAnimateHandler.h"
#include "framework/ui/animation/clips/ClipReader.h"

#include <algorithm>
#include <utility>

namespace Korvane {

// The length has to be set before Time(0), which multiplies by it. For a reversed clip Time(0)
// puts the position at the clip's end.
ContentAnimator::State::State(Clip record, Engine::WrapMode playMode, const std::shared_ptr<Engine::GameObject>& object)
    : clip(std::move(record)), mode(playMode), binding(clip.clip, object) {
    length = clip.clip ? clip.clip->length() : 0.0f;
    hasEvents = clip.clip && !clip.clip->events().empty();
    Time(0);
}

// Progress in the direction of play, not the position in the clip: a reversed clip of 2 seconds
// standing at 0.5 reports 0.75. A clip without length reports 0, which avoids the division.
float ContentAnimator::State::Time() const {
    if (!(length > 0)) return 0;
    return clip.reverse ? (length - time) / length : time / length;
}

void ContentAnimator::State::Time(float value) {
    if (clip.reverse) value = 1 - value;
    time = std::clamp(value, 0.0f, 1.0f) * length;
    unfolded = time;
}

bool ContentAnimator::State::Next(Engine::GameObject& object, float delta) {
    if (complete) return false;
    const float next = time + (clip.reverse ? -delta : delta) * timeScale;
    switch (mode) {
    case Engine::WrapMode::Loop:
        SampleAt(object, Engine::WrapTime::Repeat(next, length));
        break;
    case Engine::WrapMode::PingPong: {
        // Folding the folded time again would only ever move forwards and jitter at the end; the
        // unfolded time knows which way the clip runs, and events are met in that direction.
        unfolded += (clip.reverse ? -delta : delta) * timeScale;
        // One round trip is twice the length. With a length of 2 and an unfolded time of 3, the
        // remainder over 4 is 3, more than 2, so the clip is on its way back.
        const bool backwards = Engine::WrapTime::Repeat(unfolded, length * 2) > length;
        SampleAt(object, Engine::WrapTime::PingPong(unfolded, length), backwards);
        break;
    }
    case Engine::WrapMode::ClampForever:
        // Runs to the end like a clip played once and holds the pose there without finishing.
        SampleAt(object, std::clamp(next, 0.0f, length));
        break;
    default:
        // Passing the end finishes the clip, but the clamped end pose is still sampled. At 0.95 of
        // a 1 second clip, a step of 0.1 gives 1.05: the pose is taken at 1 and the playback
        // completes. Landing exactly on the end completes only with the next step.
        if (next < 0 || next > length) complete = true;
        SampleAt(object, std::clamp(next, 0.0f, length));
        break;
    }
    // A State scaled to zero poses once and ends, which is what Rewind and RewindEnd rely on. The
    // animator's own timeScale is already inside delta, so setting that to zero pauses instead.
    if (timeScale == 0) {
        complete = true;
        return false;
    }
    return !complete;
}

// Poses before firing events, so handlers see the object in its new pose. A step that does not
// move the time fires none. The backwards flag flips the clip's own direction for the returning
// half of a ping-pong.
void ContentAnimator::State::SampleAt(Engine::GameObject& object, float at, bool backwards) {
    binding.Sample(at);
    if (hasEvents && at != time) {
        const float last = time;
        // The clip is shared and immutable, so its events stay put while handlers run.
        const auto shared = clip.clip;
        for (const Engine::AnimationEvent& event : shared->events())
            if (AnimationEventUtilities::IsTimeForEvent(clip.reverse != backwards, event.time, last, at))
                Engine::Guarded([&] { AnimationEventUtilities::Invoke(object, event); });
    }
    time = at;
    if (mode != Engine::WrapMode::PingPong) unfolded = at;
}

// The first record with the name and a loaded clip wins; records without a clip are passed over,
// so playing them does nothing.
const ContentAnimator::Clip* ContentAnimator::Find(const std::string& clipName) const {
    for (const Clip& record : clips)
        if (record.name == clipName && record.clip) return &record;
    return nullptr;
}

bool ContentAnimator::HasClip(const std::string& clipName) const { return Find(clipName) != nullptr; }

bool ContentAnimator::IsPlaying(const std::string& clipName) const {
    return playback && playback->clip.name == clipName;
}

// The State copies the record, so the clip list may change during playback. Nothing is posed until
// the next Sample.
void ContentAnimator::Begin(const Clip& record, Engine::WrapMode mode) {
    playback = std::make_shared<State>(record, mode, gameObject());
}

void ContentAnimator::Play(const std::string& clipName) {
    if (const Clip* record = Find(clipName)) Begin(*record, record->clip->wrapMode());
}

void ContentAnimator::Play(const std::string& clipName, Engine::WrapMode mode) {
    if (const Clip* record = Find(clipName)) Begin(*record, mode);
}

void ContentAnimator::Play(const std::string& clipName, Engine::WrapMode mode, float playbackTimeScale,
                           float timeOffset) {
    const Clip* record = Find(clipName);
    if (!record) return;
    Begin(*record, mode);
    // The offset is a share of the clip, and whole turns drop out: 1.25 becomes 0.25, which is 0.5
    // seconds into a 2 second clip, or 1.5 when reversed. It must follow Begin, which starts at 0.
    playback->Time(Engine::WrapTime::Repeat(timeOffset, 1));
    playback->timeScale = playbackTimeScale;
}

// Not a coroutine itself: the clip starts during the call, not when the result is first run. An
// unknown name returns an empty wait, not a wait for whatever else is playing.
Enumerator ContentAnimator::PlayAndWait(const std::string& clipName) {
    if (!HasClip(clipName)) return {};
    Play(clipName);
    return WaitPlaying();
}

// Waits for any playback, so a clip that replaces the current one is waited for too;
// WaitWhilePlaying ends at such a change.
Enumerator ContentAnimator::WaitPlaying() {
    for (;;) {
        if (!playback || !Advancing()) co_return;
        co_yield nullptr;
    }
}

bool ContentAnimator::Advancing() const {
    // A switched-off object or animator freezes its playback: waiting for its end would never end.
    const auto object = gameObject();
    return enabled() && Engine::IsAlive(object) && object->activeInHierarchy();
}

void ContentAnimator::Stop() { playback.reset(); }

void ContentAnimator::Stop(const std::string& clipName) {
    if (IsPlaying(clipName)) Stop();
}

// Lets the clip run out instead of cutting it off. A ping-pong clip on its way back turns round,
// since Once follows the clip's own direction from the folded time.
void ContentAnimator::Complete() {
    if (playback) playback->mode = Engine::WrapMode::Once;
}

void ContentAnimator::Complete(const std::string& clipName) {
    if (IsPlaying(clipName)) Complete();
}

Enumerator ContentAnimator::CompleteAndWait(const std::string& clipName) {
    Complete(clipName);
    return WaitWhilePlaying(clipName);
}

// The name is taken by value because the coroutine outlives the caller's argument.
Enumerator ContentAnimator::WaitWhilePlaying(std::string clipName) {
    for (;;) {
        if (!IsPlaying(clipName) || !Advancing()) co_return;
        co_yield nullptr;
    }
}

// A clip that is not playing starts at once, replacing any other. One that is playing runs to its
// end first and is then started again.
void ContentAnimator::CompleteAndPlay(const std::string& clipName) {
    if (!IsPlaying(clipName)) {
        Play(clipName);
        return;
    }
    playback->mode = Engine::WrapMode::Once;
    Coroutines::GlobalCoroutine::Run(PlayAfter(clipName));
}

Enumerator ContentAnimator::PlayAfter(std::string clipName) {
    auto wait = WaitPlaying();
    co_yield wait;
    Play(clipName);
}

void ContentAnimator::Rewind(const std::string& clipName) {
    const Clip* record = Find(clipName);
    if (!record) return;
    // Played once, so that the pose at either end is the clip's own, also for looping clips.
    Begin(*record, Engine::WrapMode::Once);
    // With no time step the sample meets no events. While the animator is inactive, Sample returns
    // early and the pose waits for a later call.
    playback->timeScale = 0;
    Sample();
}

void ContentAnimator::RewindEnd(const std::string& clipName) {
    const Clip* record = Find(clipName);
    if (!record) return;
    Begin(*record, Engine::WrapMode::Once);
    // The end in the direction of play: position 0 for a reversed clip.
    playback->Time(1);
    playback->timeScale = 0;
    Sample();
}

void ContentAnimator::Sample() {
    if (!isActiveAndEnabled() || !playback) return;
    const auto object = gameObject();
    if (!object) return;
    const float delta = ignoreTimeScale ? Engine::Time::UnscaledDeltaTime() : Engine::Time::DeltaTime();
    // Held here: an event may play another clip and so replace the playback while it steps.
    const auto stepped = playback;
    // A negative scale counts as 0. The comparison keeps a clip that an event has just started
    // from being cleared along with the finished one.
    if (!stepped->Next(*object, delta * std::max(timeScale, 0.0f)) && playback == stepped) playback.reset();
    NotifyHandlers();
}

// Weak pointers keep the cache from holding destroyed components alive.
std::vector<std::weak_ptr<Engine::Component>> ContentAnimator::FindHandlers() const {
    std::vector<std::weak_ptr<Engine::Component>> found;
    if (const auto object = gameObject())
        for (const auto& handler : object->GetComponentsInChildren<IOnAnimateHandler>())
            if (auto component = std::dynamic_pointer_cast<Engine::Component>(handler)) found.push_back(component);
    return found;
}

void ContentAnimator::NotifyHandlers() {
    // A copy: a handler may end the playback and so clear the cache while the others are told.
    const auto handlers = onAnimateHandlersCache ? *onAnimateHandlersCache : FindHandlers();
    for (const auto& weak : handlers)
        if (const auto component = weak.lock(); component && component->IsAlive())
            if (auto* handler = dynamic_cast<IOnAnimateHandler*>(component.get())) handler->OnAnimate();
}

// The search of the children runs once per stretch of playback. A handler added meanwhile is not
// told until the cache has been dropped by a LateUpdate without playback.
void ContentAnimator::LateUpdate() {
    if (!playback) {
        onAnimateHandlersCache.reset();
        return;
    }
    if (!onAnimateHandlersCache) onAnimateHandlersCache = FindHandlers();
    NotifyHandlers();
}

void ContentAnimator::SetFields(const Engine::FieldValues& fields) {
    BaseBehaviour::SetFields(fields);
    ignoreTimeScale = fields.Bool("ignoreTimeScale", ignoreTimeScale);
    timeScale = fields.Float("timeScale", timeScale);
    if (const std::string* library = fields.Find("clips")) {
        // Appends to the clips already there, and since Find takes the first match, an earlier
        // clip of the same name stays in use.
        for (auto& entry : ClipReader::ReadLibrary(*library))
            clips.push_back({std::move(entry.name), entry.reverse, std::move(entry.clip)});
    }
}

} // namespace Korvane
