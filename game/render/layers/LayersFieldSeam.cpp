#include "game/render/layers/LayersFieldSeam.h"

#include "engine/scene/GameObject.h"
#include "framework/core/contexts/LiveContext.h"
#include "framework/core/spaces/SpaceObject.h"
#include "framework/serialization/text/Serializator.h"
#include "game/board/design/SlotInfo.h"
#include "game/board/field/Field.h"
#include "game/board/records/ContentInfo.h"
#include "game/board/records/ContentVariables.h"
#include "game/board/slotcontent/SlotContent.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/Slots.h"

namespace KMatchThree::Core {

bool LayersFieldSeam::IsComplete(const Field&) { return false; }

std::shared_ptr<Slots> LayersFieldSeam::SlotsOf(const Field& field) {
    return field.fieldContext ? field.fieldContext->GetArgument<Slots>() : nullptr;
}

std::shared_ptr<Slot> LayersFieldSeam::CreateSlot(Field& field, const SlotInfo& record) {
    const auto registry = SlotsOf(field);
    if (!registry) return nullptr;
    auto slot = std::make_shared<Slot>();
    slot->coordinate = record.coordinate;
    slot->position(Slot::PositionOf(record.coordinate));
    registry->all[record.coordinate] = slot;
    field.AddContent(slot);
    return slot;
}

void LayersFieldSeam::FillSlot(Field& field, const std::shared_ptr<Slot>& slot, const SlotInfo& record) {
    if (!slot) return;
    for (const auto& info : record.Content()) {
        if (!info || !info->Reference) continue;
        const auto piece = std::dynamic_pointer_cast<SlotContent>(
            Korvane::Serialization::ISerializableExtensions::Clone(info->Reference));
        if (!piece) continue;
        for (const auto& variable : info->Variables())
            if (variable) piece->SetupVariable(*variable);
        field.AddContent(piece);
        slot->AddContent(piece);
    }
}

Korvane::Enumerator LayersFieldSeam::Hiding(std::shared_ptr<Slot> slot) {
    if (!slot) co_return;
    for (const auto& piece : slot->GetAllContent())
        if (piece && piece->body)
            if (const auto object = piece->body->gameObject()) object->SetActive(false);
    co_return;
}

Korvane::Enumerator LayersFieldSeam::RefreshPositionSmooth(std::shared_ptr<Field>, float) { co_return; }

} // namespace KMatchThree::Core
