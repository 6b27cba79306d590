#pragma once

#include "game/levelscripts/graph/ActionNode.h"

namespace KMatchThree::Core {

/// Empties the board of its chips between two stages of a level: borrows the board from the turn
/// pipeline, hides and kills every chip, lets gravity refill the board, then passes the field on.
class ClearFieldNode : public ActionNode {
public:
    /// The clearing of the field of the push; ends without pushing when the push brought no live field.
    Korvane::Enumerator Logic(Korvane::Nodes::Arguments args) override;
};

} // namespace KMatchThree::Core
