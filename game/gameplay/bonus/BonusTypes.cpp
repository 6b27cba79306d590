#include "game/gameplay/bonus/BonusTypes.h"

#include "framework/core/types/TypeRegistry.h"
#include "game/gameplay/bonus/CompleteBonus.h"

namespace KMatchThree::Core {

void RegisterBonusTypes() {
    Korvane::TypeRegistry::Instance().Register<CompleteBonus, LevelContent>("KMatchThree.Core.CompleteBonus");
}

} // namespace KMatchThree::Core
