/*
 * Enters the chip kinds in the type registry, pairing a class with its base and the full name it
 * goes by. A base from this list is entered before the classes built on it: WhiteChip, then
 * SimpleChip, then RanbomChip. SimpleChip also gets a field-by-field copy at the end.
 */
#include "game/board/kinds/KindTypes.h"

#include "framework/core/types/TypeRegistry.h"
#include "framework/serialization/text/FieldCopy.h"
#include "game/board/kinds/BlockChip.h"
#include "game/board/kinds/ClimbBlocker.h"
#include "game/board/kinds/CoconutCandy.h"
#include "game/board/kinds/Ingredient.h"
#include "game/board/kinds/RanbomChip.h"

namespace KMatchThree::Core {

void RegisterKindTypes(Korvane::TypeRegistry& registry) {
    registry.Register<WhiteChip, Chip>("KMatchThree.Core.WhiteChip");
    registry.Register<SimpleChip, WhiteChip>("KMatchThree.Core.SimpleChip");
    // The fieldwise call below names SimpleChip alone; this derived class is not named there.
    registry.Register<RanbomChip, SimpleChip>("KMatchThree.Core.RanbomChip");
    registry.Register<CoconutCandy, WhiteChip>("KMatchThree.Core.CoconutCandy");
    registry.Register<ClimbBlocker, WhiteChip>("KMatchThree.Core.ClimbBlocker");
    registry.Register<BlockChip, Chip>("KMatchThree.Core.BlockChip");
    registry.Register<Virus, BlockChip>("KMatchThree.Core.Virus");
    registry.Register<LayerBlockChip, Chip>("KMatchThree.Core.LayerBlockChip");
    registry.Register<Ingredient, Chip>("KMatchThree.Core.Ingredient");
    // The plain chip is cloned for every piece a generator drops: field by field, not through its text.
    Korvane::Serialization::FieldCopy::RegisterFieldwise<SimpleChip>();
}

} // namespace KMatchThree::Core
