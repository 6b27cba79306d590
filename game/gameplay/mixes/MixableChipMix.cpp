/*
 * Lets one power-up lead the mix with its own behaviour. Prepare picks the leader, books score and
 * events for both chips, looks for hidden content and hands the leader the pair. Logic then runs
 * the leader's routine, removes the leader and puts any hidden content on the board.
 */
#include "game/gameplay/mixes/MixableChipMix.h"

#include "engine/platform/Debug.h"
#include "game/board/field/Field.h"
#include "game/board/pieces/Chip.h"
#include "game/board/slots/HitContext.h"
#include "game/board/slots/Slot.h"

namespace KMatchThree::Core {
namespace {

MixableChipMix::MysteryContent& Mystery() {
    // One lookup serves every mix; as a function-local static it is built on first use, so it can
    // be installed at any time.
    static MixableChipMix::MysteryContent lookup;
    return lookup;
}

std::shared_ptr<Slot> SlotOf(const std::shared_ptr<Chip>& chip) {
    return chip && chip->slotModule ? chip->slotModule->Slot() : nullptr;
}

} // namespace

void MixableChipMix::SetMysteryContent(MysteryContent lookup) { Mystery() = std::move(lookup); }

void MixableChipMix::Prepare(const std::shared_ptr<Chip>& centre, const std::shared_ptr<Chip>& secondChip) {
    const auto centreMix = std::dynamic_pointer_cast<IMixableChip>(centre);
    const auto secondMix = std::dynamic_pointer_cast<IMixableChip>(secondChip);
    if (centreMix && secondMix) {
        // The comparison is strict: priorities 1 and 3 let the centre lead, while 2 and 2 let the
        // second chip lead.
        const bool centreLeads = centreMix->MixPriority() < secondMix->MixPriority();
        center = centreLeads ? centre : secondChip;
        second = centreLeads ? secondChip : centre;
    } else if (centreMix) {
        center = centre;
        second = secondChip;
        randomSlot = SlotOf(centre);
    } else if (secondMix) {
        center = secondChip;
        second = centre;
    } else {
        Engine::Debug::LogError(noMixableError);
        // A new mix leaves here with no leader, so its Logic does nothing.
        return;
    }
    mixable = std::dynamic_pointer_cast<IMixableChip>(center);

    // Both chips are marked before the first event goes out, so a listener sees neither as still
    // untouched.
    for (const auto& chip : {centre, secondChip})
        if (auto* destroyable = dynamic_cast<IDestroyable*>(chip.get()); destroyable && chip) chip->MarkAsDestroyed();
    std::int32_t reward = 0;
    for (const auto& chip : {centre, secondChip}) {
        const auto* destroyable = dynamic_cast<const IDestroyable*>(chip.get());
        if (!destroyable) continue;
        reward += destroyable->scoreReward;
        if (events)
            events->onStartDestroying.Invoke(chip,
                                             HitContext::Create(context(), SlotOf(chip), HitReason::BombExplosion));
    }
    if (const auto owner = gameplay()) owner->AddScore(reward);

    random_nextContent = nullptr;
    if (dynamic_cast<const IDestroyable*>(second.get()) && Mystery())
        if (auto hidden = Mystery()(second)) {
            // The content goes to the centre chip's slot, even when the centre is not the leader.
            randomSlot = SlotOf(centre);
            random_nextContent = std::move(hidden);
        }
    ApplyColor(center, second);
    mixable->PrepareMixWith(center, second);
    second->HideAndKill();
}

Korvane::Enumerator MixableChipMix::Logic() {
    if (mixable) {
        Korvane::Enumerator logic = mixable->MixLogic();
        if (logic) co_yield logic;
    }
    // A leader that its own routine has already ended is not killed again, and the routine stops
    // before placing content.
    if (!center || !center->IsAlive() || center->destroying) co_return;
    center->HideAndKill();
    const auto board = field();
    // A slot alone is not enough: Prepare may set it with no hidden content.
    if (!randomSlot || !random_nextContent || !board) co_return;
    board->AddContent(random_nextContent);
    random_nextContent->position(randomSlot->position());
    randomSlot->AddContent(random_nextContent);
}

} // namespace KMatchThree::Core
