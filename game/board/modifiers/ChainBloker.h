#pragma once

#include "game/board/pieces/SlotModifier.h"

namespace KMatchThree::Core {

/// A chain over a slot: it holds the chip in place and takes the slot's hits until its layers are gone.
class ChainBloker : public SlotModifier, public ILayered, public IHitAlone {
public:
    /// Plays nothing of its own.
    Korvane::Enumerator Destroying() override { co_return; }
};

} // namespace KMatchThree::Core
