#include "game/gameplay/jumping/JumpingTypes.h"

#include "framework/core/types/TypeRegistry.h"
#include "game/gameplay/jumping/JumpingBomb.h"

namespace KMatchThree::Core {

void RegisterJumpingTypes() {
    auto& registry = Korvane::TypeRegistry::Instance();
    registry.Register<ISlotRatingProvider>("KMatchThree.Core.ISlotRatingProvider");
    registry.Register<SlotRating, Korvane::GameEntity, ISlotRatingProvider>("KMatchThree.Core.JumpingBomb+SlotRating");
    registry.Register<JumpingBomb, BombChipBase, IMixableChip>("KMatchThree.Core.JumpingBomb");
    registry.Register<JumpingColoredBomb, JumpingBomb, IColored>("KMatchThree.Core.JumpingColoredBomb");
}

} // namespace KMatchThree::Core
