#pragma once

#include <memory>

namespace KMatchThree::Core {

class Chip;
class Slot;

/// One planned chip move from a slot to another; the chip is the one on the start slot when planned.
class MoveSlot {
public:
    /// The move of the start slot's chip to the target.
    MoveSlot(std::shared_ptr<Slot> start, std::shared_ptr<Slot> target);

    /// Where the chip goes.
    std::shared_ptr<Slot> target;
    /// Where it stands.
    std::shared_ptr<Slot> start;
    /// The chip; none when the start slot had none.
    std::shared_ptr<Chip> chip;
};

} // namespace KMatchThree::Core
