#pragma once

#include "framework/core/values/Int2.h"
#include "framework/serialization/text/ISerializable.h"
#include "game/board/content/ILevelGameplay.h"

namespace KMatchThree::Core {

/// The blocking type of one coordinate of a field design that has no slot.
class SlotBlockType final : public Korvane::Serialization::ISerializable {
public:
    /// An Obstacle at the null coordinate.
    SlotBlockType() = default;
    /// An Obstacle at the coordinate.
    explicit SlotBlockType(Korvane::Utilities::int2 at) : coordinate(at) {}

    /// The coordinate.
    Korvane::Utilities::int2 coordinate;
    /// How falling chips treat it.
    BlockingType blockingType = BlockingType::Obstacle;

    /// Writes "coordinate", then "blockingType".
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads both; a missing key keeps the value.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;
    /// Gives this new record the source's fields, as reading its text does; false for a null coordinate.
    bool CopyFieldsFrom(const SlotBlockType& from);
};

} // namespace KMatchThree::Core
