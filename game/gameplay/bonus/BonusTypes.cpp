/*
 * Enters CompleteBonus and BombsBonus in the type registry, each under a name string and with its
 * direct bases, so BombsBonus reaches LevelContent through CompleteBonus.
 */
#include "game/gameplay/bonus/BonusTypes.h"

#include "framework/core/types/TypeRegistry.h"
#include "framework/serialization/localization/ILocalized.h"
#include "game/gameplay/bonus/BombsBonus.h"
#include "game/gameplay/bonus/CompleteBonus.h"

namespace KMatchThree::Core {

void RegisterBonusTypes() {
    auto& registry = Korvane::TypeRegistry::Instance();
    registry.Register<CompleteBonus, LevelContent, Korvane::Localizations::ILocalized>(
        "KMatchThree.Core.CompleteBonus");
    registry.Register<BombsBonus, CompleteBonus>("KMatchThree.Core.BombsBonus");
}

} // namespace KMatchThree::Core
