/*
 * Gives flights a target position that can outlive the object it came from. Both providers hold
 * their target weakly, so following it doesn't keep it alive. HasTarget is the step that swaps in
 * a replacement, so it should be called before GetPosition, which only reads the current target.
 */
#include "game/render/providers/EffectTargetProvider.h"

#include "engine/scene/GameObject.h"
#include "framework/core/spaces/SpacePhysicalItem.h"

namespace KMatchThree::Core {

EffectTransformProvider::EffectTransformProvider(std::shared_ptr<Engine::Transform> transform,
                                                 std::function<std::shared_ptr<Engine::Transform>()> getNewTarget)
    : transform(transform), getNewTarget(std::move(getNewTarget)) {}

Engine::Vector2 EffectTransformProvider::GetPosition() {
    const auto target = transform.lock();
    return Engine::IsAlive(target) ? target->position().xy() : Engine::Vector2{};
}

bool EffectTransformProvider::HasTarget() {
    if (Engine::IsAlive(transform.lock())) return true;
    if (!getNewTarget) return false;
    const auto replacement = getNewTarget();
    // Stored even when the replacement is null or dead; the next call then asks the function
    // again.
    transform = replacement;
    return Engine::IsAlive(replacement);
}

NodeEffectItemProvider::NodeEffectItemProvider(
    std::shared_ptr<Korvane::Spaces::SpacePhysicalItem> item,
    std::function<std::shared_ptr<Korvane::Spaces::SpacePhysicalItem>()> getNewTarget)
    : item(item), getNewTarget(std::move(getNewTarget)) {}

Engine::Vector2 NodeEffectItemProvider::GetPosition() {
    const auto target = item.lock();
    // A dead item gives the zero vector, which can't be told from a real target at the origin
    // without HasTarget.
    return Korvane::IsAlive(target) ? target->position() : Engine::Vector2{};
}

bool NodeEffectItemProvider::HasTarget() {
    if (Korvane::IsAlive(item.lock())) return true;
    if (!getNewTarget) return false;
    const auto replacement = getNewTarget();
    item = replacement;
    return Korvane::IsAlive(replacement);
}

} // namespace KMatchThree::Core
