/*
 * Enters the rating provider interface, the slot rating and both jumping bombs in the type
 * registry under fixed names with their bases, then sets up fieldwise copying for the two bombs.
 */
#include "game/gameplay/jumping/JumpingTypes.h"

#include "framework/core/types/TypeRegistry.h"
#include "framework/serialization/text/FieldCopy.h"
#include "game/gameplay/jumping/JumpingBomb.h"

namespace KMatchThree::Core {

void RegisterJumpingTypes() {
    auto& registry = Korvane::TypeRegistry::Instance();
    registry.Register<ISlotRatingProvider>("KMatchThree.Core.ISlotRatingProvider");
    // The registered name nests the type in JumpingBomb, like the alias there, although SlotRating
    // itself is declared at namespace scope.
    registry.Register<SlotRating, Korvane::GameEntity, ISlotRatingProvider>("KMatchThree.Core.JumpingBomb+SlotRating");
    registry.Register<JumpingBomb, BombChipBase, IMixableChip>("KMatchThree.Core.JumpingBomb");
    registry.Register<JumpingColoredBomb, JumpingBomb, IColored>("KMatchThree.Core.JumpingColoredBomb");
    // Matches make power-ups while the board plays: field by field, not through their text.
    Korvane::Serialization::FieldCopy::RegisterFieldwise<JumpingBomb>();
    Korvane::Serialization::FieldCopy::RegisterFieldwise<JumpingColoredBomb>();
}

} // namespace KMatchThree::Core
