/*
 * Enters the mix classes, the recipe and the mixable chip interface in the process-wide type
 * registry, each under a fixed name and, where one is given, with its base type. The names are
 * literals, so renaming a C++ class does not change its registered name.
 */
#include "game/gameplay/mixes/MixTypes.h"

#include "framework/core/types/TypeRegistry.h"
#include "framework/serialization/text/FieldCopy.h"
#include "game/gameplay/mixes/ChipMixRecipe.h"
#include "game/gameplay/mixes/ExplosionMix.h"
#include "game/gameplay/mixes/JumpingMix.h"
#include "game/gameplay/mixes/LineExplosionMix.h"
#include "game/gameplay/mixes/MixableChipMix.h"
#include "game/gameplay/mixes/RainbowMix.h"

namespace KMatchThree::Core {

void RegisterMixTypes() {
    auto& registry = Korvane::TypeRegistry::Instance();
    registry.Register<ChipMixRecipe, Korvane::Serialization::ISerializable>("KMatchThree.Core.ChipMixRecipe");
    Korvane::Serialization::FieldCopy::RegisterPlain<ChipMixRecipe>();
    registry.Register<IMixableChip>("KMatchThree.Core.IMixableChip");
    // The five concrete mixes below name ChipMix as their base; a new mix class needs its own line
    // here to be registered.
    registry.Register<ChipMix, LevelContent>("KMatchThree.Core.ChipMix");
    registry.Register<ExplosionMix, ChipMix>("KMatchThree.Core.ExplosionMix");
    registry.Register<RainbowMix, ChipMix>("KMatchThree.Core.RainbowMix");
    registry.Register<LineExplosionMix, ChipMix>("KMatchThree.Core.LineExplosionMix");
    registry.Register<JumpingMix, ChipMix>("KMatchThree.Core.JumpingMix");
    registry.Register<MixableChipMix, ChipMix>("KMatchThree.Core.MixableChipMix");
}

} // namespace KMatchThree::Core
