/*
 * Enters the level-script node classes in the type registry, each under a fixed name with its
 * direct base. Together the entries form chains, such as LevelStartNode to OnLaunchNode to
 * LevelScriptNode.
 */
#include "game/levelscripts/graph/LevelScriptGraphTypes.h"

#include "framework/core/types/TypeRegistry.h"
#include "game/levelscripts/events/FieldEventNode.h"
#include "game/levelscripts/graph/ActionNode.h"
#include "game/levelscripts/graph/LevelFinalNode.h"
#include "game/levelscripts/launch/OnLaunchNode.h"

namespace KMatchThree::Core {

void RegisterLevelScriptGraphTypes() {
    using Korvane::Nodes::Node;
    Korvane::TypeRegistry& types = Korvane::TypeRegistry::Instance();
    // ILevelScriptNode is stated only at this root; the entries below name just their direct base
    // class.
    types.Register<LevelScriptNode, Node, ILevelScriptNode>("KMatchThree.Core.LevelScriptNode");
    // ActionNode and LevelFinalNode leave Logic pure virtual, so they serve as bases and cannot be
    // created themselves.
    types.Register<ActionNode, LevelScriptNode>("KMatchThree.Core.ActionNode");
    types.Register<LevelFinalNode, LevelScriptNode>("KMatchThree.Core.LevelFinalNode");
    types.Register<OnLaunchNode, LevelScriptNode>("KMatchThree.Core.OnLaunchNode");
    types.Register<LevelStartNode, OnLaunchNode>("KMatchThree.Core.LevelStartNode");
    types.Register<FieldEventNode, LevelScriptNode>("KMatchThree.Core.FieldEventNode");
    types.Register<OnFieldStartNode, FieldEventNode>("KMatchThree.Core.OnFieldStartNode");
}

} // namespace KMatchThree::Core
