#pragma once

#include "engine/scene/GameObject.h"
#include "framework/core/behaviours/BaseBehaviour.h"

namespace Korvane::Utilities {

/// Removes its object when it wakes: for objects that exist only while editing.
class DestroyOnLoad : public BaseBehaviour {
public:
    DestroyOnLoad() : BaseBehaviour(false) {}

protected:
    void Awake() override { Engine::GameObject::Destroy(gameObject()); }
};

} // namespace Korvane::Utilities
