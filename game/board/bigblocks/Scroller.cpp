/*
 * Keeps a row's hit count, shape and drawn arrows in step. A scroll record has to arrive before
 * the row enters the space, because the arrows are set up there from its direction and count. Each
 * later count change reshapes the row, updates the arrows and refreshes the covered slots.
 */
#include "game/board/bigblocks/Scroller.h"

#include "game/board/modules/SlotModule.h"
#include "game/board/records/ContentVariables.h"
#include "game/board/slotcontent/PieceView.h"
#include "game/board/slots/Slot.h"

namespace KMatchThree::Core {

Scroller::Scroller() {
    scoreReward = 1;
    scrollCount = 1;
    countScoreReward = 1;
    scrollInfo = ItemScrollInfo(Korvane::Utilities::Side::Right, 1);
}

void Scroller::OnChangeCount(std::int32_t count) {
    scrollCount = count;
    // The shape has to change before SetCenterSlot below, which settles the covered slots by it:
    // going from 3 to 2 keeps the direction and drops the third slot.
    shape->ChangeShape(shape->direction, count);
    PieceView::Scroller(*this, count);
    // Re-centring on the first slot makes the module drop the far end the shorter row leaves.
    if (slotModule)
        if (const auto first = slotModule->Slot()) slotModule->SetCenterSlot(first);
}

Korvane::Enumerator Scroller::Destroying() {
    Korvane::Enumerator clip = PlayAndWait("Destroying");
    co_yield clip;
}

std::vector<std::type_index> Scroller::GetVariblesTypes() const {
    auto types = BigBlock::GetVariblesTypes();
    types.emplace_back(typeid(ScrolledVariable));
    return types;
}

void Scroller::SetupVariable(const Korvane::Serialization::ISerializable& variable) {
    BigBlock::SetupVariable(variable);
    // Any other variable fails the cast and leaves the row as the base handling left it.
    if (const auto* scrolled = dynamic_cast<const ScrolledVariable*>(&variable)) {
        scrollInfo = scrolled->info;
        scrollCount = scrolled->info.count;
        shape->ChangeShape(scrolled->info.direction, scrolled->info.count);
    }
}

void Scroller::OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) {
    BigBlock::OnAddToSpace(target);
    PieceView::InitScroller(*this, scrollInfo);
}

} // namespace KMatchThree::Core
