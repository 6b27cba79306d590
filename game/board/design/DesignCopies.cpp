/*
 * Hands FieldCopy one fieldwise copier for the level design and for each of its part types; a
 * further part type needs a line of its own here to be copied the same way.
 */
#include "game/board/design/DesignCopies.h"

#include "framework/serialization/text/FieldCopy.h"
#include "game/board/design/SlotBlockType.h"
#include "game/board/design/SlotInfo.h"
#include "game/board/design/SlotLayerBase.h"
#include "game/board/levels/Level.h"

namespace KMatchThree::Core {
void RegisterDesignCopies() {
    Korvane::Serialization::FieldCopy::RegisterFieldwise<Level>();
    Korvane::Serialization::FieldCopy::RegisterFieldwise<SlotInfo>();
    Korvane::Serialization::FieldCopy::RegisterFieldwise<SlotLayer>();
    Korvane::Serialization::FieldCopy::RegisterFieldwise<AllSlotsLayer>();
    Korvane::Serialization::FieldCopy::RegisterFieldwise<SlotBlockType>();
}

} // namespace KMatchThree::Core
