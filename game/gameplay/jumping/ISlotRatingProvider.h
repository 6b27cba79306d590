#pragma once

#include <cstdint>
#include <memory>

namespace KMatchThree::Core {

class Slot;

/// An item of the level's live context that rates slots for the jumping bomb's choice of target;
/// the ratings of every provider add up.
class ISlotRatingProvider {
public:
    virtual ~ISlotRatingProvider() = default;
    /// The provider's rating of the slot.
    virtual std::int32_t RateSlot(const std::shared_ptr<Slot>& slot) = 0;
};

} // namespace KMatchThree::Core
