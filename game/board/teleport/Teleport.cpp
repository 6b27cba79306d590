#include "game/board/teleport/Teleport.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/routines/CoroutineCore.h"
#include "framework/core/spaces/Space.h"
#include "framework/core/spaces/SpaceObject.h"
#include "game/board/chips/Chip.h"
#include "game/board/field/Field.h"
#include "game/board/modules/SlotModule.h"
#include "game/board/pieces/Block.h"
#include "game/board/records/ContentVariables.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/Slots.h"

namespace KMatchThree::Core {
namespace {

// A chip still higher than this over the slot's centre has not yet come down into the slot: a
// quarter of the slot pitch.
constexpr float arrivedOffset = 0.175f;
// Where the entry mark stands over its slot's centre, in slot pitches.
constexpr float entryEdge = 0.43f;

void Switch(const std::shared_ptr<Engine::Transform>& mark, bool on) {
    if (const auto object = mark ? mark->gameObject() : nullptr) object->SetActive(on);
}

} // namespace

std::vector<std::type_index> Teleport::GetVariblesTypes() const {
    auto types = SlotModifier::GetVariblesTypes();
    types.emplace_back(typeid(CoordinateVariable));
    return types;
}

void Teleport::SetupVariable(const Korvane::Serialization::ISerializable& variable) {
    SlotModifier::SetupVariable(variable);
    if (const auto* coordinate = dynamic_cast<const CoordinateVariable*>(&variable)) targetCoord = coordinate->value;
}

void Teleport::OnChangeSlot() {
    SlotModifier::OnChangeSlot();
    const auto slot = slotModule ? slotModule->Slot() : nullptr;
    // The field fills its slots before their first bake links them to the registry, so the
    // field's own registry is asked first.
    const auto board = field();
    auto registry = board && board->slots ? board->slots : nullptr;
    if (!registry && slot) registry = slot->Registry();
    const auto target = registry && !targetCoord.IsNull() ? registry->FindSlot(targetCoord) : nullptr;
    targetSlot = target;
    const auto transform = body && body->gameObject() ? body->gameObject()->transform() : nullptr;
    teleport_out = transform ? transform->Find("Teleport_out") : nullptr;
    teleport_in = transform ? transform->Find("Teleport_in") : nullptr;
    Switch(teleport_out, false);
    if (teleport_in) {
        teleport_in->SetLocalPosition(Engine::Vector3::zero());
        teleport_in->SetLocalRotation(Engine::Quaternion::identity());
        teleport_in->SetLocalScale(Engine::Vector3::one());
    }
    Switch(teleport_in, false);
    // While the board is being built its own routines do not run yet; the space's do.
    if (const auto target = space(); target && target->coroutine) target->coroutine->Run(Marks());
}

Korvane::Enumerator Teleport::Marks() {
    const auto self = std::static_pointer_cast<Teleport>(shared_from_this());
    // A teleport placed while the board is built may come before the slot it leads to: it looks for
    // it again each frame until it is there.
    std::shared_ptr<Slot> slot;
    while (!self->targetSlot.lock()) {
        if (!self->IsAlive() || self->targetCoord.IsNull()) co_return;
        slot = self->slotModule ? self->slotModule->Slot() : nullptr;
        if (const auto registry = slot ? slot->Registry() : nullptr)
            self->targetSlot = registry->FindSlot(self->targetCoord);
        if (self->targetSlot.lock()) break;
        co_yield nullptr;
    }
    slot = self->slotModule ? self->slotModule->Slot() : nullptr;
    Switch(self->teleport_out, true);
    if (self->teleport_in && slot) {
        const auto offset = self->targetCoord - slot->coordinate;
        // On the target's upper edge, as the exit stands on the lower edge of its own slot, so
        // neither hides the chip in the middle.
        self->teleport_in->SetLocalPosition({static_cast<float>(offset.X()) * Slot::Offset,
                                             (static_cast<float>(offset.Y()) + entryEdge) * Slot::Offset, 0});
        Switch(self->teleport_in, true);
    }
}

bool Teleport::FreeTarget(const Slot& target) const {
    const auto current = target.GetCurrentContent();
    // A piece on its way out leaves the slot to the next chip at once.
    if (current && dynamic_cast<const IDestroyable*>(current.get()) && current->destroying) return true;
    if (target.hasChip) return false;
    return !target.HasBlock() || target.IsBlckedTop();
}

bool Teleport::TeleportChip() {
    const auto target = targetSlot.lock();
    if (!IsAlive() || !target) return false;
    const auto source = slotModule ? slotModule->Slot() : nullptr;
    if (!source || source->IsChained() || target->IsChained()) return false;
    const auto chip = std::dynamic_pointer_cast<Chip>(source->GetCurrentContent());
    if (!chip || !FreeTarget(*target)) return false;
    if (!chip->IsStable() || chip->localPosition().y >= arrivedOffset) return false;
    chip->toLand = true;
    target->AddContent(chip);
    chip->localPosition(Engine::Vector2::zero());
    chip->Show();
    return true;
}

bool Teleport::IsPossbleTeleportToTarget(const std::shared_ptr<Slot>& slot) const {
    const auto target = targetSlot.lock();
    if (!slot || slot != target) return false;
    const auto source = slotModule ? slotModule->Slot() : nullptr;
    if (!source || source->IsChained() || target->IsChained()) return false;
    return std::dynamic_pointer_cast<Chip>(source->GetCurrentContent()) && FreeTarget(*target);
}

} // namespace KMatchThree::Core
