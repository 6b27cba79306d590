#include "game/levelscripts/field/FieldNodeTypes.h"

#include "framework/core/types/TypeRegistry.h"
#include "game/levelscripts/field/DestroyFieldNode.h"
#include "game/levelscripts/field/WaitTurnNode.h"

namespace KMatchThree::Core {

void RegisterFieldNodeTypes() {
    Korvane::TypeRegistry& types = Korvane::TypeRegistry::Instance();
    types.Register<DestroyFieldNode, ActionNode>("KMatchThree.Core.DestroyFieldNode");
    types.Register<WaitTurnNode, ActionNode>("KMatchThree.Core.WaitTurnNode");
}

} // namespace KMatchThree::Core
