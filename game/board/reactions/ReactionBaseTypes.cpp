/*
 * Registers the abstract reaction class under its full name, with LevelContent as its base.
 */
#include "game/board/reactions/ReactionBaseTypes.h"

#include "framework/core/types/TypeRegistry.h"
#include "game/board/reactions/Reaction.h"

namespace KMatchThree::Core {

void RegisterReactionBaseTypes(Korvane::TypeRegistry& registry) {
    registry.Register<Reaction, LevelContent>("KMatchThree.Core.Reaction");
}

} // namespace KMatchThree::Core
