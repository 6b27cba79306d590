#pragma once

#include "engine/scene/GameObject.h"
#include "framework/ui/buttons/Button.h"

#include <memory>

namespace KMatchThree::Screens {

/// Adds to the button on the part a press that runs the handler on the owner for as long as the owner lives; a part
/// without a button, or none, binds nothing.
template <class Owner>
void BindPress(const std::shared_ptr<Owner>& owner, const std::shared_ptr<Engine::GameObject>& part,
               void (Owner::*handler)()) {
    const auto button = part ? part->GetComponent<Korvane::Button>() : nullptr;
    if (!button) return;
    const std::weak_ptr<Owner> self = owner;
    button->onClick.Add([self, handler] {
        if (const auto live = self.lock()) (live.get()->*handler)();
    });
}

} // namespace KMatchThree::Screens
