#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationClipBinding.h"
#include "engine/animation/IAnimatable.h"
#include "framework/core/behaviours/BaseBehaviour.h"

#include <memory>
#include <optional>

namespace Korvane {

/// Poses its object at a normalized time of one clip: progress bars and panels driven by a number
/// rather than by time. A clip that animates the sampler's own "time" drives the pose through it.
class AnimationSampler : public BaseBehaviour, public Engine::IAnimatable {
public:
    AnimationSampler() : BaseBehaviour(false) {}

    /// The clip sampled.
    const std::shared_ptr<const Engine::AnimationClip>& clip() const { return sampled; }
    void clip(std::shared_ptr<const Engine::AnimationClip> value);

    /// The position, from 0 to 1.
    float Time() const { return time; }
    /// Clamps the value into [0, 1] and poses again when it changed.
    void Time(float value);
    /// The position in seconds.
    float RealTime() const { return time * Length(); }
    /// Sets the position in seconds.
    void RealTime(float seconds);
    /// The clip's length; 0 without a clip.
    float Length() const { return sampled ? sampled->length() : 0.0f; }
    /// Back to the start.
    void Zero() { Time(0); }
    /// Poses the object at the position, never exactly at the end, so a looping clip's last frame
    /// does not show its first pose.
    void Refresh();

    /// Takes an animated "time".
    bool SetAnimatedFloat(std::string_view property, float value) override;
    /// The animation wrote its values: pose from the time it wrote.
    void OnDidApplyAnimationProperties() override { Refresh(); }

    /// Reads "clip" (a clip name) and "time".
    void SetFields(const Engine::FieldValues& fields) override;

private:
    std::shared_ptr<const Engine::AnimationClip> sampled;
    std::optional<Engine::AnimationClipBinding> binding;
    float time = 0;
    bool refreshing = false;
};

} // namespace Korvane
