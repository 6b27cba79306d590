#pragma once

#include "game/board/gravitation/CoordinateMap.h"
#include "game/board/records/ContentInfoVariable.h"
#include "game/board/records/ContentVariables.h"

namespace KMatchThree::Core {

/// The falling directions of a design's slots: side flags by coordinate ("directionKeys",
/// "directionValues").
class EachSlotGravitationVariable final : public ContentInfoVariable, public IFieldSensitiveVariable {
public:
    /// Side flags by coordinate; only the straight sides count.
    CoordinateMap directions;
    /// Writes the coordinates, then the flags, in the map's order.
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Pairs the two lists up to the end of the shorter one.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;
    /// The entry follows its slot.
    void MoveSlot(Korvane::Utilities::int2 from, Korvane::Utilities::int2 to) override { directions.Move(from, to); }
    /// The entry goes with its slot.
    void RemoveSlot(Korvane::Utilities::int2 coordinate) override { directions.Remove(coordinate); }
};

/// The walls of a design: orientation flags by coordinate ("orientationKeys", "orientationValues");
/// Horizontal is a wall on the slot's left edge, Vertical one on its bottom edge.
class WallsVariable final : public ContentInfoVariable, public IFieldSensitiveVariable {
public:
    /// Orientation flags by coordinate.
    CoordinateMap orientations;
    /// Writes the coordinates, then the flags, in the map's order.
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Pairs the two lists up to the end of the shorter one.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;
    /// The entry follows its slot.
    void MoveSlot(Korvane::Utilities::int2 from, Korvane::Utilities::int2 to) override { orientations.Move(from, to); }
    /// The entry goes with its slot.
    void RemoveSlot(Korvane::Utilities::int2 coordinate) override { orientations.Remove(coordinate); }
};

} // namespace KMatchThree::Core
