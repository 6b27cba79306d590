#pragma once

#include "framework/core/values/Int2.h"
#include "framework/core/values/Side.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace KMatchThree::Core {

class Slot;

/// The slots a big piece covers, as offsets from its centre slot.
class BigShape {
public:
    virtual ~BigShape() = default;
    /// The offsets of the covered slots, the centre's own offset among them.
    virtual std::vector<Korvane::Utilities::int2> GetCoords() const = 0;
};

/// A rectangle whose lower left corner is the centre.
class RectBigShape final : public BigShape {
public:
    /// A rectangle of that many columns and rows.
    explicit RectBigShape(Korvane::Utilities::int2 size) : size(size) {}
    /// Column by column, each from the bottom up.
    std::vector<Korvane::Utilities::int2> GetCoords() const override;

    /// Columns and rows.
    Korvane::Utilities::int2 size;
};

/// A line of slots from the centre in one straight direction.
class LinearBigShape final : public BigShape {
public:
    /// One slot to the right.
    LinearBigShape() = default;
    /// A line of the length in the direction.
    LinearBigShape(Korvane::Utilities::Side direction, std::int32_t length) : direction(direction), length(length) {}
    /// Changes direction and length.
    void ChangeShape(Korvane::Utilities::Side newDirection, std::int32_t newLength);
    /// From the centre outwards; a side that is not straight repeats the centre.
    std::vector<Korvane::Utilities::int2> GetCoords() const override;

    /// The direction of the line.
    Korvane::Utilities::Side direction = Korvane::Utilities::Side::Right;
    /// The slots the line covers.
    std::int32_t length = 1;
};

/// The offsets of listed slots from a base slot.
class SlotBigShape final : public BigShape {
public:
    /// A shape around the base slot, covering nothing yet.
    explicit SlotBigShape(std::shared_ptr<Slot> baseSlot) : baseSlot(std::move(baseSlot)) {}
    /// Kept for the shape's interface; the list does not grow.
    void SetEndSlot(const std::shared_ptr<Slot>&) {}
    /// Each listed slot's coordinate minus the base slot's.
    std::vector<Korvane::Utilities::int2> GetCoords() const override;

    /// The slot the offsets start from.
    std::shared_ptr<Slot> baseSlot;
    /// The covered slots.
    std::vector<std::shared_ptr<Slot>> slotList;
};

} // namespace KMatchThree::Core
