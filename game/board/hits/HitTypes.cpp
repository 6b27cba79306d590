/*
 * Enters the base hit and its three kinds into the type registry under fixed names, and sets up
 * field-by-field copying for two of them.
 */
#include "game/board/hits/HitTypes.h"

#include "framework/core/types/TypeRegistry.h"
#include "framework/serialization/text/FieldCopy.h"
#include "game/board/hits/BombHit.h"
#include "game/board/hits/LinedBombHit.h"
#include "game/board/hits/WaveBombHit.h"

namespace KMatchThree::Core {

void RegisterHitTypes(Korvane::TypeRegistry& registry) {
    using Korvane::Serialization::ISerializable;
    // The strings are the keys that prototypes use, so changing one breaks the data that names it.
    registry.Register<BombHitBase, ISerializable>("KMatchThree.Core.BombHitBase");
    registry.Register<BombHit, BombHitBase>("KMatchThree.Core.BombHit");
    registry.Register<LinedBombHit, BombHitBase>("KMatchThree.Core.LinedBombHit");
    registry.Register<WaveBombHit, BombHitBase>("KMatchThree.Core.WaveBombHit");
    // Each power-up a match makes copies its hit.
    Korvane::Serialization::FieldCopy::RegisterFieldwise<BombHit>();
    // LinedBombHit supplies CopyFieldsFrom; WaveBombHit declares no such method.
    Korvane::Serialization::FieldCopy::RegisterFieldwise<LinedBombHit>();
}

} // namespace KMatchThree::Core
