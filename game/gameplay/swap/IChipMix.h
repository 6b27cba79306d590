#pragma once

#include <memory>

namespace KMatchThree::Core {

class Chip;
class Slot;

// TODO(issue-26): the chip mix itself; until it exists a mix prototype declares this interface and
// the play modes hand it its two chips through it.
/// A mix of two chips that the player brought together.
class IChipMix {
public:
    virtual ~IChipMix() = default;
    /// The slot the mix works from.
    virtual void SetSlot(const std::shared_ptr<Slot>& slot) = 0;
    /// The chip the mix stands on and the chip that was moved onto it.
    virtual void SetChips(const std::shared_ptr<Chip>& centre, const std::shared_ptr<Chip>& second) = 0;
};

} // namespace KMatchThree::Core
