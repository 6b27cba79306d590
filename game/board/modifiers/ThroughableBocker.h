#pragma once

#include "game/board/pieces/SlotModifier.h"

namespace KMatchThree::Core {

/// A see-through top layer: the slot under it stays visible, but it takes every hit alone.
class ThroughableBocker : public SlotModifier, public ILayered, public IHitAlone, public IThroughableTopLayered {
public:
    /// Plays nothing of its own.
    Korvane::Enumerator Destroying() override { co_return; }
};

} // namespace KMatchThree::Core
