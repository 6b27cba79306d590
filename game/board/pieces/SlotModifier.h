#pragma once

#include "game/board/slotcontent/SlotContent.h"

namespace KMatchThree::Core {

/// A piece that changes how its slot behaves; a slot holds any number of them under its chip.
class SlotModifier : public SlotContent {
public:
    /// Several per slot.
    bool IsUniqueContent() const override { return false; }
    /// Modifiers stack as modifiers.
    std::type_index GetContentBaseType() const override { return typeid(SlotModifier); }
};

} // namespace KMatchThree::Core
