#pragma once

#include "game/board/slotcontent/SlotContent.h"

namespace KMatchThree::Core {

/// A piece that falls, matches and moves between slots.
class Chip : public SlotContent {
public:
    /// One chip per slot.
    bool IsUniqueContent() const override { return true; }
    /// Chips stack as chips.
    std::type_index GetContentBaseType() const override { return typeid(Chip); }
};

/// The plain coloured chip; a hit may ask it to skip its destroying effect.
class SimpleChip : public Chip, public IColored, public virtual IDestroyable {
public:
    /// Plays nothing of its own.
    Korvane::Enumerator Destroying() override { co_return; }
};

} // namespace KMatchThree::Core
