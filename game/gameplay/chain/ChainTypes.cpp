/*
 * Enters the chain mode and its power-up rule in the type registry under fixed names, and tells
 * the field copier which way of copying each of them uses.
 */
#include "game/gameplay/chain/ChainTypes.h"

#include "framework/core/types/TypeRegistry.h"
#include "framework/serialization/text/FieldCopy.h"
#include "game/gameplay/chain/MatchChainCombination.h"
#include "game/gameplay/chain/MatchChainGameplay.h"

namespace KMatchThree::Core {

void RegisterChainTypes() {
    auto& registry = Korvane::TypeRegistry::Instance();
    registry.Register<MatchChainGameplay, LevelGameplay>("KMatchThree.Core.MatchChainGameplay");
    // The registered name is a literal, so renaming the C++ class leaves it unchanged.
    registry.Register<MatchChainCombination, Korvane::Serialization::ISerializable>(
        "KMatchThree.Core.MatchChainGameplay+Combination");
    Korvane::Serialization::FieldCopy::RegisterFieldwise<MatchChainGameplay>();
    Korvane::Serialization::FieldCopy::RegisterPlain<MatchChainCombination>();
}

} // namespace KMatchThree::Core
