/*
 * Ends a body by killing its object, and switches the tagged looks beneath it on or off.
 */
#include "framework/core/spaces/SpaceObject.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <string>

namespace Korvane::Spaces {

void SpaceObject::Destroying() { Kill(); }

void SpaceObject::SetColorBlind(bool value) {
    const auto object = gameObject();
    if (!Engine::IsAlive(object)) return;
    const std::string tag(colorBlindTag);
    // Passing true includes inactive descendants, without which a variant once switched off would
    // not be found again.
    for (const auto& transform : object->GetComponentsInChildren<Engine::Transform>(true)) {
        const auto descendant = transform->gameObject();
        if (descendant != object && descendant->CompareTag(tag)) descendant->SetActive(value);
    }
}

} // namespace Korvane::Spaces
