/*
 * Enters seven flow node classes in the shared type registry, each under a fixed text name and
 * with ActionNode as a base.
 */
#include "game/levelscripts/field/FieldNodeTypes.h"

#include "framework/core/types/TypeRegistry.h"
#include "game/levelscripts/field/BuildLevelNode.h"
#include "game/levelscripts/field/ClearFieldNode.h"
#include "game/levelscripts/field/DestroyFieldNode.h"
#include "game/levelscripts/field/EmitBombsNode.h"
#include "game/levelscripts/field/WaitTaskNode.h"
#include "game/levelscripts/field/WaitTurnNode.h"

namespace KMatchThree::Core {

void RegisterFieldNodeTypes() {
    Korvane::TypeRegistry& types = Korvane::TypeRegistry::Instance();
    // The one class here with a second base: it is also registered as an ILevelDesignNode.
    types.Register<BuildLevelNode, ActionNode, ILevelDesignNode>("KMatchThree.Core.BuildLevelNode");
    types.Register<ClearFieldNode, ActionNode>("KMatchThree.Core.ClearFieldNode");
    types.Register<DestroyFieldNode, ActionNode>("KMatchThree.Core.DestroyFieldNode");
    types.Register<EmitBombsNode, ActionNode>("KMatchThree.Core.EmitBombsNode");
    types.Register<WaitTurnNode, ActionNode>("KMatchThree.Core.WaitTurnNode");
    // WaitGoalsReachedNode is declared in WaitTaskNode.h, which is why it has no include of its
    // own.
    types.Register<WaitGoalsReachedNode, ActionNode>("KMatchThree.Core.WaitGoalsReachedNode");
    types.Register<WaitTaskNode, ActionNode>("KMatchThree.Core.WaitTaskNode");
}

} // namespace KMatchThree::Core
