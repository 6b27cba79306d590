#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <memory>

namespace Korvane::Effects {

/// Copies of the parts of an effect body: an object of a body made from a template is copied from
/// the same place of that template's tree.
class EffectObjectCopy {
public:
    /// A fresh copy of the object under the same parent with the same local placement and name; none
    /// when the object does not come from a registered template.
    static std::shared_ptr<Engine::GameObject> Of(const std::shared_ptr<Engine::GameObject>& object);
};

} // namespace Korvane::Effects
