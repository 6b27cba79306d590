/*
 * Registers the tap mode and its rule under text names, each with its base type, then chooses
 * fieldwise copying for the mode and plain copying for the rule.
 */
#include "game/gameplay/tap/TapTypes.h"

#include "framework/core/types/TypeRegistry.h"
#include "framework/serialization/text/FieldCopy.h"
#include "game/gameplay/tap/MatchClickCombination.h"
#include "game/gameplay/tap/MatchClickGameplay.h"

namespace KMatchThree::Core {

void RegisterTapTypes() {
    auto& registry = Korvane::TypeRegistry::Instance();
    registry.Register<MatchClickGameplay, LevelGameplay>("KMatchThree.Core.MatchClickGameplay");
    // The name nests the rule in the mode, where C++ has only an alias.
    registry.Register<MatchClickCombination, Korvane::Serialization::ISerializable>(
        "KMatchThree.Core.MatchClickGameplay+Combination");
    Korvane::Serialization::FieldCopy::RegisterFieldwise<MatchClickGameplay>();
    Korvane::Serialization::FieldCopy::RegisterPlain<MatchClickCombination>();
}

} // namespace KMatchThree::Core
