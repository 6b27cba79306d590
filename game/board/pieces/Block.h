#pragma once

#include "game/board/content/ILevelGameplay.h"
#include "game/board/slotcontent/SlotContent.h"

namespace KMatchThree::Core {

/// A piece that covers its slot: it hides the chip under it and takes the slot's hits itself.
class Block : public SlotContent {
public:
    /// How falling chips treat a slot with the block.
    BlockingType blockingType = BlockingType::Obstacle;

    /// One block per slot.
    bool IsUniqueContent() const override { return true; }
    /// Blocks stack as blocks.
    std::type_index GetContentBaseType() const override { return typeid(Block); }
};

} // namespace KMatchThree::Core
