/*
 * Enters the node bomb classes and their hit in the type registry, each under a fixed text name
 * and with the base types it is registered for, from hit to coloured bomb.
 */
#include "game/gameplay/nodebombs/NodeBombTypes.h"

#include "framework/core/types/TypeRegistry.h"
#include "game/gameplay/nodebombs/NodeBomb.h"

namespace KMatchThree::Core {

void RegisterNodeBombTypes() {
    auto& registry = Korvane::TypeRegistry::Instance();
    registry.Register<NodeBombHit, BombHitBase>("KMatchThree.Core.NodeBombHit");
    registry.Register<NodeBombBase, BombChipBase>("KMatchThree.Core.NodeBombBase");
    registry.Register<NodeBomb, NodeBombBase, IMixableChip>("KMatchThree.Core.NodeBomb");
    registry.Register<ColorNodeBomb, NodeBomb, IColored>("KMatchThree.Core.ColorNodeBomb");
}

} // namespace KMatchThree::Core
