/*
 * Draws a block by handing its slot coordinates to a shared renderer whose name is saved with the
 * block.
 */
#include "game/board/blocks/LayoutBlock.h"

#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"
#include "game/board/modules/SlotModule.h"
#include "game/board/slotcontent/PieceView.h"
#include "game/board/slots/Slot.h"

namespace KMatchThree::Core {

void LayoutBlock::OnChangeSlot() {
    if (!slotModule) return;
    std::vector<Korvane::Utilities::int2> points;
    for (const auto& slot : slotModule->Slots())
        if (slot) points.push_back(slot->coordinate);
    // The call stands left of the || so that it is never short-circuited, even when drawn is
    // already true. Once true, drawn stays true: a later false from the renderer does not clear
    // it.
    drawn = PieceView::AddLayoutPoints(field(), slotRenderer, points) || drawn;
}

void LayoutBlock::Serialize(Korvane::Serialization::Writer& writer) const {
    Block::Serialize(writer);
    writer.Write("slotRenderer", slotRenderer);
}

void LayoutBlock::Deserialize(const Korvane::Serialization::Reader& reader) {
    Block::Deserialize(reader);
    reader.Read("slotRenderer", slotRenderer);
}

} // namespace KMatchThree::Core
