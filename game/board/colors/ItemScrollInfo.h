#pragma once

#include "framework/core/values/Side.h"
#include "framework/serialization/text/ISerializable.h"

#include <cstdint>

namespace KMatchThree::Core {

/// The direction and remaining count of the scroller block.
class ItemScrollInfo final : public Korvane::Serialization::ISerializable {
public:
    /// No direction and count 0.
    ItemScrollInfo() = default;
    /// The direction and the count.
    ItemScrollInfo(Korvane::Utilities::Side direction, std::int32_t count) : direction(direction), count(count) {}

    /// Same direction and count.
    bool operator==(const ItemScrollInfo& other) const { return direction == other.direction && count == other.count; }

    /// Writes "sd" (the side as an int), then "sc".
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads "sd" and "sc"; missing keys keep their values.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;

    /// The scroll direction.
    Korvane::Utilities::Side direction = Korvane::Utilities::Side::Null;
    /// The remaining count.
    std::int32_t count = 0;
};

} // namespace KMatchThree::Core
