/*
 * Holds an object at one normalized position of a clip and poses it again when that position
 * changes. Setters store the time and call Refresh, which binds the clip to the object on first
 * use.
 */
#include "framework/ui/animation/animator/AnimationSampler.h"

#include "engine/animation/AnimationClips.h"
#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace Korvane {

void AnimationSampler::clip(std::shared_ptr<const Engine::AnimationClip> value) {
    sampled = std::move(value);
    // The old binding belongs to the previous clip; the next Refresh builds a new one. Setting an
    // unchanged Time afterwards does not pose.
    binding.reset();
}

void AnimationSampler::Time(float value) {
    const float clamped = std::clamp(value, 0.0f, 1.0f);
    if (clamped == time) return;
    time = clamped;
    Refresh();
}

void AnimationSampler::RealTime(float seconds) {
    const float length = Length();
    Time(length > 0 ? seconds / length : 0.0f);
}

void AnimationSampler::Refresh() {
    const auto object = gameObject();
    // A clip that animates this sampler's own time would pose it again from inside the pose.
    if (!sampled || !Engine::IsAlive(object) || refreshing) return;
    if (!binding) binding.emplace(sampled, object);
    refreshing = true;
    // At time 1 a clip of 2 seconds is sampled at 1.9998.
    binding->Sample(std::clamp(time, 0.0f, 0.9999f) * sampled->length());
    refreshing = false;
}

bool AnimationSampler::SetAnimatedFloat(std::string_view property, float value) {
    if (property != "time") return false;
    // Only stored here; OnDidApplyAnimationProperties poses afterwards.
    time = std::clamp(value, 0.0f, 1.0f);
    return true;
}

void AnimationSampler::SetFields(const Engine::FieldValues& fields) {
    BaseBehaviour::SetFields(fields);
    if (const std::string* name = fields.Find("clip")) clip(Engine::AnimationClips::Find(*name));
    time = std::clamp(fields.Float("time", time), 0.0f, 1.0f);
}

} // namespace Korvane
