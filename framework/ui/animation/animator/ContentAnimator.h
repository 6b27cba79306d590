#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationClipBinding.h"
#include "engine/animation/WrapMode.h"
#include "framework/core/behaviours/BaseBehaviour.h"
#include "framework/core/routines/Enumerator.h"
#include "framework/ui/animation/animator/IClipComponent.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Korvane {

class IOnAnimateHandler;

/// Plays named clips on its object by its own clock (the frame time, scaled or unscaled): one clip at
/// a time, once, looping or back and forth, forwards or reversed; it dispatches the clips' events to
/// the object's components and lets routines wait until a clip has finished. A name it does not know
/// changes nothing, and waiting for it ends at once.
class ContentAnimator : public BaseBehaviour, public IClipComponent {
public:
    /// One named clip this animator knows.
    struct Clip {
        std::string name;
        /// The clip plays from its end to its start.
        bool reverse = false;
        /// The engine clip; a record without one is never played.
        std::shared_ptr<const Engine::AnimationClip> clip;
    };

    /// One playback of a clip.
    class State {
    public:
        /// A playback of the record from its start in its playing direction.
        State(Clip clip, Engine::WrapMode mode, const std::shared_ptr<Engine::GameObject>& object);

        /// The record being played.
        Clip clip;
        /// Seconds from the clip's start, 0 to length.
        float time = 0;
        /// Speed of this playback; 0 poses once and finishes.
        float timeScale = 1;
        /// Once (0, 1), loop (2), ping-pong (4) or clamp-forever (8).
        Engine::WrapMode mode = Engine::WrapMode::Default;
        /// The clip's length in seconds.
        float length = 0;
        /// The playback has finished.
        bool complete = false;
        /// The clip has at least one event.
        bool hasEvents = false;

        /// The position as a fraction of the length in the playing direction.
        float Time() const;
        /// Sets the position from a fraction (clamped into [0, 1]) in the playing direction.
        void Time(float value);
        /// Advances by delta seconds, poses the object and fires the events passed; false once the
        /// playback has ended.
        bool Next(Engine::GameObject& object, float delta);

    private:
        void SampleAt(Engine::GameObject& object, float at, bool backwards = false);
        Engine::AnimationClipBinding binding;
        /// The ping-pong's time before folding, which tells the way back from the way there.
        float unfolded = 0;
    };

    ContentAnimator() = default;

    /// Steps by the unscaled frame time instead of the scaled one.
    bool ignoreTimeScale = false;
    /// The clips this animator knows, looked up by name; the first match wins.
    std::vector<Clip> clips;

    /// The speed multiplier of the animator; negative values act as 0.
    float TimeScale() const { return timeScale; }
    void TimeScale(float value) { timeScale = value; }
    /// The playback in progress, or none.
    const std::shared_ptr<State>& state() const { return playback; }

    /// Plays the clip with its own wrap mode, replacing the current playback; an unknown name
    /// changes nothing.
    void Play(const std::string& clipName) override;
    /// The same with the given wrap mode.
    void Play(const std::string& clipName, Engine::WrapMode mode);
    /// The same, starting at the offset (a fraction, wrapped into [0, 1)) with its own speed.
    void Play(const std::string& clipName, Engine::WrapMode mode, float playbackTimeScale, float timeOffset);
    /// Plays a known clip and gives the routine that waits for it; none for an unknown name.
    Enumerator PlayAndWait(const std::string& clipName);
    /// Waits a frame at a time while a clip plays, the animator is enabled and the object is active in
    /// the scene.
    Enumerator WaitPlaying();
    /// True when the clip is known.
    bool HasClip(const std::string& clipName) const;
    /// True while a clip plays.
    bool IsPlaying() const { return playback != nullptr; }
    /// True while that clip plays.
    bool IsPlaying(const std::string& clipName) const;
    /// Drops the playback; the object keeps its last pose.
    void Stop();
    /// Stop () when that clip plays.
    void Stop(const std::string& clipName);
    /// Makes the playback play once: a looping clip ends at the end of its current cycle.
    void Complete();
    /// Complete () when that clip plays.
    void Complete(const std::string& clipName);
    /// Complete (name), then waits a frame at a time while that clip plays.
    Enumerator CompleteAndWait(const std::string& clipName);
    /// When that clip plays: lets it end its cycle, then plays it again from its start; otherwise
    /// plays it at once.
    void CompleteAndPlay(const std::string& clipName);
    /// Poses the object at the clip's start without playing it.
    void Rewind(const std::string& clipName);
    /// Poses the object at the clip's end without playing it.
    void RewindEnd(const std::string& clipName);

    /// The per-frame step: advances the playback and tells the handlers.
    void Sample();

    /// Reads "ignoreTimeScale", "timeScale" and "clips": a list of blocks with "name", "reverse" and
    /// either "clip" (the name of a clip file) or the clip itself inline.
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    void Update() override { Sample(); }
    void LateUpdate() override;

private:
    const Clip* Find(const std::string& clipName) const;
    bool Advancing() const;
    void Begin(const Clip& clip, Engine::WrapMode mode);
    std::vector<std::weak_ptr<Engine::Component>> FindHandlers() const;
    void NotifyHandlers();
    Enumerator WaitWhilePlaying(std::string clipName);
    Enumerator PlayAfter(std::string clipName);

    std::shared_ptr<State> playback;
    float timeScale = 1;
    std::optional<std::vector<std::weak_ptr<Engine::Component>>> onAnimateHandlersCache;
};

} // namespace Korvane
