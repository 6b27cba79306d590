/*
 * Enters four board reaction classes in the type registry, each under its own string name and with
 * its base types; PieceHitReaction goes in ahead of VirusReaction and SpreadBlockerReaction, which
 * name it as their base.
 */
#include "game/gameplay/reactions/ReactionTypes.h"

#include "framework/core/types/TypeRegistry.h"
#include "game/gameplay/reactions/ClimbBlockerReaction.h"
#include "game/gameplay/reactions/SpreadBlockerReaction.h"
#include "game/gameplay/reactions/VirusReaction.h"

namespace KMatchThree::Core {

void RegisterReactionTypes(Korvane::TypeRegistry& registry) {
    registry.Register<PieceHitReaction, Reaction>("KMatchThree.Core.PieceHitReaction");
    registry.Register<VirusReaction, PieceHitReaction>("KMatchThree.Core.VirusReaction");
    registry.Register<ClimbBlockerReaction, Reaction>("KMatchThree.Core.ClimbBlockerReaction");
    registry.Register<SpreadBlockerReaction, PieceHitReaction, ISpreadBlockerReaction>(
        "KMatchThree.Core.SpreadBlockerReaction");
}

} // namespace KMatchThree::Core
