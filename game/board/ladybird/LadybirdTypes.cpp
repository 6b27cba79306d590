/*
 * Registers Ladybird under Ingredient and its nested reaction under Reaction; the nested name is
 * joined to the outer one with a plus.
 */
#include "game/board/ladybird/LadybirdTypes.h"

#include "framework/core/types/TypeRegistry.h"
#include "game/board/ladybird/Ladybird.h"

namespace KMatchThree::Core {

void RegisterLadybirdTypes(Korvane::TypeRegistry& registry) {
    registry.Register<Ladybird, Ingredient>("KMatchThree.Core.Ladybird");
    registry.Register<Ladybird::LadybirdMoveReaction, Reaction>("KMatchThree.Core.Ladybird+LadybirdMoveReaction");
}

} // namespace KMatchThree::Core
