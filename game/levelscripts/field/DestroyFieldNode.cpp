/*
 * Kills the live field of the push, if there is one, and passes on no field to the nodes behind.
 */
#include "game/levelscripts/field/DestroyFieldNode.h"

#include "game/board/field/Field.h"

namespace KMatchThree::Core {

Korvane::Enumerator DestroyFieldNode::Logic(Korvane::Nodes::Arguments args) {
    if (const auto field = FindLiveField(args)) field->Kill();
    Push(outputPort, {});
    co_return;
}

} // namespace KMatchThree::Core
