#pragma once

#include "game/board/slotcontent/SlotContent.h"

namespace KMatchThree::Core {

/// A piece that makes the chips falling into the board from its slot.
class ChipGenerator : public SlotContent {
public:
    /// One generator per slot.
    bool IsUniqueContent() const override { return true; }
    /// Generators stack as generators.
    std::type_index GetContentBaseType() const override { return typeid(ChipGenerator); }
};

} // namespace KMatchThree::Core
