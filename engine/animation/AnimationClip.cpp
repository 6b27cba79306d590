/*
 * Builds clips from curves, sprite keys and events, and can pose an object from one directly.
 * Curve names are resolved to property kinds as they are added, so sampling compares no names to
 * pick a built-in channel. Sprite keys and events are kept in time order, which the binary
 * searches over them need.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/animation/AnimationClipBinding.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Engine {
namespace {

constexpr std::array<std::pair<std::string_view, AnimatedProperty>, 16> propertyNames{{
    {"position.x", AnimatedProperty::PositionX},
    {"position.y", AnimatedProperty::PositionY},
    {"position.z", AnimatedProperty::PositionZ},
    {"rotation.x", AnimatedProperty::RotationX},
    {"rotation.y", AnimatedProperty::RotationY},
    {"rotation.z", AnimatedProperty::RotationZ},
    {"scale.x", AnimatedProperty::ScaleX},
    {"scale.y", AnimatedProperty::ScaleY},
    {"scale.z", AnimatedProperty::ScaleZ},
    {"color.r", AnimatedProperty::ColorR},
    {"color.g", AnimatedProperty::ColorG},
    {"color.b", AnimatedProperty::ColorB},
    {"color.a", AnimatedProperty::ColorA},
    {"alpha", AnimatedProperty::Alpha},
    {"active", AnimatedProperty::Active},
    {"sprite", AnimatedProperty::Sprite},
}};

} // namespace

AnimatedProperty AnimationClip::PropertyOf(std::string_view name) {
    // A linear scan with exact, case-sensitive matches; any other name becomes Custom, so a
    // misspelt channel is offered to components instead of being rejected.
    for (const auto& [text, property] : propertyNames)
        if (text == name) return property;
    return AnimatedProperty::Custom;
}

void AnimationClip::AddCurve(std::string path, std::string property, AnimationCurve curve) {
    AnimationCurveBinding binding;
    // Must come before the move of property below, which may leave the name empty.
    binding.kind = PropertyOf(property);
    binding.path = std::move(path);
    binding.property = std::move(property);
    binding.curve = std::move(curve);
    curveList.push_back(std::move(binding));
}

void AnimationClip::AddSpriteCurve(std::string path, std::vector<SpriteKey> keys) {
    // Stable, so keys with equal times keep the given order and the last of them is the one
    // sampling shows.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const SpriteKey& left, const SpriteKey& right) { return left.time < right.time; });
    AnimationCurveBinding binding;
    binding.kind = AnimatedProperty::Sprite;
    binding.path = std::move(path);
    binding.property = "sprite";
    binding.sprites = std::move(keys);
    curveList.push_back(std::move(binding));
}

void AnimationClip::AddEvent(AnimationEvent event) {
    // Finds the first later event: with events at 0, 1 and 1, a new one at 1 goes to index 3,
    // behind its equals.
    const auto at = std::upper_bound(eventList.begin(), eventList.end(), event.time,
                                     [](float time, const AnimationEvent& other) { return time < other.time; });
    eventList.insert(at, std::move(event));
}

void AnimationClip::SampleAnimation(GameObject& root, float time) const {
    // The binding lives only for this call, so it may point at the clip without owning it.
    const std::shared_ptr<const AnimationClip> unowned(std::shared_ptr<const AnimationClip>(), this);
    // The root must already be held by a shared_ptr, or shared_from_this throws. Paths are
    // resolved again on each call.
    AnimationClipBinding(unowned, root.shared_from_this()).Sample(time);
}

} // namespace Engine
