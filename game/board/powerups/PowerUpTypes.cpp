/*
 * Makes the power-up classes known to the type registry under their full names, each with its
 * base, and then gives three of them a field-by-field copy. The names are plain strings,
 * independent of the C++ identifiers, so renaming a class does not change them.
 */
#include "game/board/powerups/PowerUpTypes.h"

#include "framework/core/types/TypeRegistry.h"
#include "framework/serialization/text/FieldCopy.h"
#include "game/board/powerups/BlockChipPowerUpHit.h"
#include "game/board/powerups/Bomb.h"
#include "game/board/powerups/ExplosionParameters.h"
#include "game/board/powerups/LinedBomb.h"

namespace KMatchThree::Core {

void RegisterPowerUpTypes(Korvane::TypeRegistry& registry) {
    registry.Register<ExplosionParameters, Korvane::Serialization::ISerializable>(
        "KMatchThree.Core.ExplosionParameters");
    registry.Register<BombChipBase, Chip>("KMatchThree.Core.BombChipBase");
    // The base named here is the direct C++ base, which is registered just above.
    registry.Register<Bomb, BombChipBase>("KMatchThree.Core.Bomb");
    registry.Register<LinedBomb, BombChipBase>("KMatchThree.Core.LinedBomb");
    registry.Register<BlockChipPowerUpHit, Chip>("KMatchThree.Core.BlockChipPowerUpHit");
    // Matches make power-ups while the board plays: field by field, not through their text.
    Korvane::Serialization::FieldCopy::RegisterFieldwise<ExplosionParameters>();
    Korvane::Serialization::FieldCopy::RegisterFieldwise<Bomb>();
    // A field added to one of these classes must also be added to its CopyFieldsFrom, or copies
    // will lack what the text carries.
    Korvane::Serialization::FieldCopy::RegisterFieldwise<LinedBomb>();
}

} // namespace KMatchThree::Core
