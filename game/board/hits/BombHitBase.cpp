/*
 * Gives bomb hits their shared access to the epicentre, the slots and the field, and builds the
 * group of slots a blast strikes. Initialize supplies the epicentre module and the live context on
 * which the accessors rest; without them they return null or empty values. A derived hit passes
 * its own reach test to BlastContext and gets back a hit context with the finished group.
 */
#include "game/board/hits/BombHitBase.h"

#include "framework/core/contexts/LiveContext.h"
#include "framework/core/spaces/SpaceTime.h"
#include "game/board/field/Field.h"
#include "game/board/modules/SlotModule.h"
#include "game/board/powerups/ExplosionParameters.h"
#include "game/board/slotcontent/SlotContent.h"
#include "game/board/slots/HitContext.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/Slots.h"

#include <algorithm>

namespace KMatchThree::Core {

void BombHitBase::Initialize(std::shared_ptr<SlotModule> epicenterModule,
                             std::shared_ptr<Korvane::ContentManager::LiveContext> liveContext) {
    epicenter = std::move(epicenterModule);
    context = std::move(liveContext);
}

void BombHitBase::Serialize(Korvane::Serialization::Writer&) const {}

void BombHitBase::Deserialize(const Korvane::Serialization::Reader&) {}

std::shared_ptr<Slots> BombHitBase::slots() const { return context ? context->GetArgument<Slots>() : nullptr; }

// The field is reached through the slot registry, so it is null whenever the context or the
// registry is.
std::shared_ptr<KMatchThree::Field> BombHitBase::field() const {
    const auto registry = slots();
    return registry ? registry->field() : nullptr;
}

Korvane::Utilities::int2 BombHitBase::center() const {
    return epicenter ? epicenter->Center() : Korvane::Utilities::int2::Null;
}

std::vector<std::shared_ptr<Slot>> BombHitBase::epicenterSlots() const {
    return epicenter ? epicenter->Slots() : std::vector<std::shared_ptr<Slot>>{};
}

std::shared_ptr<Slot> BombHitBase::epicenterSlot() const { return epicenter ? epicenter->Slot() : nullptr; }

bool BombHitBase::IsEpicenterSlot(const std::shared_ptr<Slot>& slot) const {
    return slot && epicenter && epicenter->Has(slot);
}

// Walks the registry in its order and collects visible slots that pass the reach test. Without a
// registry or a valid centre only the epicentre's own slots remain.
std::shared_ptr<HitContext> BombHitBase::BlastContext(const BlastReach& reaches) const {
    std::vector<std::shared_ptr<Slot>> group;
    std::vector<std::shared_ptr<Slot>> excluded;
    const auto registry = slots();
    if (const auto c = center(); registry && !c.IsNull()) {
        for (const auto& [coordinate, slot] : registry->all) {
            if (!slot || IsHidden(*registry, coordinate, slot) || !reaches(coordinate, *slot)) continue;
            // Tested before the exclusion below, or a once-hit piece would shut out its own first
            // slot. If such a piece covers A and B and A comes first, A joins the group, then both
            // are excluded and B is passed over.
            if (!Contains(excluded, slot)) group.push_back(slot);
            ExcludeOnceHitSlots(*slot, excluded);
        }
    }
    // Added without the hidden, reach or exclusion tests, so the epicentre is always struck;
    // Distinct then drops repeats and null slots.
    for (const auto& own : epicenterSlots()) group.push_back(own);
    return HitContext::Create(context, Distinct(group), HitReason::BombExplosion);
}

// Does nothing unless the slot's current content is marked as hit once and has a module that knows
// the slots it covers.
void BombHitBase::ExcludeOnceHitSlots(const Slot& slot, std::vector<std::shared_ptr<Slot>>& excluded) {
    const auto& current = slot.currentContent;
    if (!current || !current->slotModule || !dynamic_cast<const IHitOnceByBomb*>(current.get())) return;
    // A see-through top layer takes its own slot's hits, so such a slot still needs striking.
    for (const auto& covered : current->slotModule->Slots())
        if (covered && !covered->HasThroughableTopLayer()) excluded.push_back(covered);
}

bool BombHitBase::IsHidden(const Slots& registry, Korvane::Utilities::int2 coordinate,
                           const std::shared_ptr<Slot>& slot) {
    const auto found = registry.hidden.find(coordinate);
    // The slot is compared as well as the coordinate, so a different slot hidden at the same place
    // does not count.
    return found != registry.hidden.end() && found->second == slot;
}

bool BombHitBase::Contains(const std::vector<std::shared_ptr<Slot>>& list, const std::shared_ptr<Slot>& slot) {
    return std::find(list.begin(), list.end(), slot) != list.end();
}

// Keeps the first occurrence of each slot, so the strike order of the group is preserved.
std::vector<std::shared_ptr<Slot>> BombHitBase::Distinct(const std::vector<std::shared_ptr<Slot>>& list) {
    std::vector<std::shared_ptr<Slot>> distinct;
    distinct.reserve(list.size());
    for (const auto& slot : list)
        if (slot && !Contains(distinct, slot)) distinct.push_back(slot);
    return distinct;
}

void BombHitBase::Explode(const std::shared_ptr<const ExplosionParameters>& explosion, const Slot& at) const {
    if (const auto board = field()) board->Explode(at.position(), explosion);
}

// Returns an empty enumerator, meaning no wait, when there is no field or clock or when the
// simulation forbids waiting. A field without a simulation does wait.
Korvane::Enumerator BombHitBase::WaitStep(float seconds) const {
    const auto board = field();
    if (!board || (board->simulation && !board->simulation->AllowToWait())) return {};
    const auto clock = board->time();
    return clock ? clock->Wait(seconds) : Korvane::Enumerator{};
}

} // namespace KMatchThree::Core
