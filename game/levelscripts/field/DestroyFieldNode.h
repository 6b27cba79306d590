#pragma once

#include "game/levelscripts/graph/ActionNode.h"

namespace KMatchThree::Core {

/// Removes a level's board: kills the field of the push, then pushes an empty argument array (also
/// when the push brought no field). It works within one step.
class DestroyFieldNode : public ActionNode {
public:
    /// Kills the first field among the arguments, then pushes "Output" with no arguments.
    Korvane::Enumerator Logic(Korvane::Nodes::Arguments args) override;
};

} // namespace KMatchThree::Core
