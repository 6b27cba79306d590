/*
 * Enters two slot modifiers and a reaction in the caller's type registry, each under its base
 * class and a text name.
 */
#include "game/board/teleport/TeleportTypes.h"

#include "framework/core/types/TypeRegistry.h"
#include "game/board/teleport/ClimbBlockerGenerator.h"
#include "game/board/teleport/Teleport.h"

namespace KMatchThree::Core {

void RegisterTeleportTypes(Korvane::TypeRegistry& registry) {
    registry.Register<Teleport, SlotModifier>("KMatchThree.Core.Teleport");
    registry.Register<ClimbBlockerGenerator, SlotModifier>("KMatchThree.Core.ClimbBlockerGenerator");
    // A nested class joins its outer class's name with a plus sign; its base here is Reaction, not
    // SlotModifier.
    registry.Register<ClimbBlockerGenerator::ClimbBlockerGeneratorReaction, Reaction>(
        "KMatchThree.Core.ClimbBlockerGenerator+ClimbBlockerGeneratorReaction");
}

} // namespace KMatchThree::Core
