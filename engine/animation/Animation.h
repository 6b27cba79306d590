#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationClipBinding.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// One clip of an animation player and where it stands.
class AnimationState {
public:
    /// The name the player knows the clip by.
    const std::string& name() const { return stateName; }
    /// The clip.
    const std::shared_ptr<const AnimationClip>& clip() const { return stateClip; }
    /// Whether the player advances and samples this state.
    bool enabled = false;
    /// Seconds from the clip's start.
    float time = 0;
    /// Multiplier of the frame time.
    float speed = 1;
    /// Mode past the end; the clip's own when Default.
    WrapMode wrapMode = WrapMode::Default;
    /// The clip's length in seconds.
    float length() const { return stateClip ? stateClip->length() : 0.0f; }
    /// time / length (0 for an empty clip).
    float normalizedTime() const { return length() > 0 ? time / length() : 0.0f; }
    /// Sets time as a fraction of the length.
    void SetNormalizedTime(float value) { time = value * length(); }

    /// Use Animation::AddClip.
    AnimationState(std::string name, std::shared_ptr<const AnimationClip> clip);

private:
    friend class Animation;
    std::string stateName;
    std::shared_ptr<const AnimationClip> stateClip;
    std::optional<AnimationClipBinding> binding;
};

/// The simple animation player: a default clip and named states that play by the frame time.
class Animation : public Behaviour {
public:
    /// The clip played by Play () and the one first added.
    const std::shared_ptr<const AnimationClip>& clip() const { return defaultClip; }
    /// Sets the default clip (added as a state of its name when it is not one yet).
    void SetClip(std::shared_ptr<const AnimationClip> value);
    /// Adds or replaces the state of that name.
    void AddClip(std::shared_ptr<const AnimationClip> clip, std::string name);
    /// The state of that name, or none.
    AnimationState* GetState(std::string_view name);
    /// Every state, in the order added.
    const std::vector<std::unique_ptr<AnimationState>>& states() const { return stateList; }

    /// Plays the default clip's state from its start; false without one.
    bool Play();
    /// Plays the named state from its start, stopping the others; false for an unknown name.
    bool Play(std::string_view name);
    /// Stops every state (each back to time 0).
    void Stop();
    /// True while any state is enabled.
    bool isPlaying() const;
    /// Poses the object from every enabled state at its time, at once.
    void Sample();

    /// Reads "clip" (a clip name), "clips" (clip names joined by ",") and "playAutomatically".
    void SetFields(const FieldValues& fields) override;

protected:
    void Start() override;
    void Update() override;

private:
    void SampleState(AnimationState& state);

    std::shared_ptr<const AnimationClip> defaultClip;
    std::vector<std::unique_ptr<AnimationState>> stateList;
    bool playAutomatically = true;
};

} // namespace Engine
