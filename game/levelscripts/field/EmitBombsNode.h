#pragma once

#include "game/levelscripts/graph/ActionNode.h"

#include <cstdint>
#include <string>
#include <vector>

namespace KMatchThree::Core {

/// Hands the player power-ups at a scripted moment: borrows the board, turns a number of randomly
/// chosen plain chips (optionally only on slots with a tag) into power-ups of the listed kinds in
/// the chip's colour, then lets the board match and passes the field on.
class EmitBombsNode : public ActionNode {
public:
    /// How many chips to replace ("count"; 1 for a new node).
    std::int32_t count = 1;
    /// Only slots whose slot tag has this tag ("tag"); empty for every slot.
    std::string tag;
    /// The content IDs of the power-up prototypes to draw from ("bombs").
    std::vector<std::string> bombs;

    /// The replacement on the field of the push; ends without pushing for no field, a dead one or a
    /// complete one.
    Korvane::Enumerator Logic(Korvane::Nodes::Arguments args) override;
    /// Writes "count", "tag" and "bombs" after "ID".
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads them back; the read list replaces the kinds.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;
};

} // namespace KMatchThree::Core
