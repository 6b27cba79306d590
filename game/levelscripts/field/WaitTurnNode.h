#pragma once

#include "game/levelscripts/graph/ActionNode.h"

#include <cstdint>
#include <memory>

namespace KMatchThree::Core {

/// Holds a flow until the player has made a number of successful moves on the field, then passes
/// the field on. After the tutorial was skipped in the run, it passes at once.
class WaitTurnNode : public ActionNode {
public:
    /// The number of moves to wait for ("count"; 1 for a new node).
    std::int32_t turnsCount = 1;

    /// Waits for turnsCount moves of the field of the push, then pushes it; ends without pushing
    /// when the push brought no live field.
    Korvane::Enumerator Logic(Korvane::Nodes::Arguments args) override;
    /// Writes "count" after "ID".
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads "count" after "ID".
    void Deserialize(const Korvane::Serialization::Reader& reader) override;

    /// Waits for that many successful moves of the field, checked once a frame: ends at once for a
    /// count of 0 or less or a dead field, and as soon as the tutorial is skipped.
    static Korvane::Enumerator Wait(std::int32_t turns, std::shared_ptr<Field> field);
};

} // namespace KMatchThree::Core
