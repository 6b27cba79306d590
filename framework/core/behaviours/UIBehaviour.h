#pragma once

#include "framework/core/behaviours/Behaviour.h"

namespace Korvane {

/// The behaviour contract for UI components: registered and found like every Behaviour. The engine
/// has no separate UI base component, so it stands on Behaviour itself.
class UIBehaviour : public Behaviour {
public:
    UIBehaviour() : Behaviour(false) {}
    /// A UI component that follows something every frame (receivesUpdates true) or not.
    explicit UIBehaviour(bool receivesUpdates) : Behaviour(receivesUpdates) {}
};

} // namespace Korvane
