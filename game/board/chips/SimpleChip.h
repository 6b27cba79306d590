#pragma once

#include "game/board/chips/Chip.h"

namespace KMatchThree::Core {

/// The plain coloured chip; a hit may ask it to skip its destroying effect.
class SimpleChip : public Chip, public IColored, public virtual IDestroyable {
public:
    /// Plays nothing of its own.
    Korvane::Enumerator Destroying() override { co_return; }
};

} // namespace KMatchThree::Core
