/*
 * Plays the infection step of the viruses as a coroutine. It collects the slots held by viruses,
 * splits them into groups, and for each group replaces one neighbouring chip with a clone of the
 * catalogue's virus. Groups are handled one after another in the same pass, and CompleteToGravity
 * is yielded once at the end.
 */
#include "game/gameplay/reactions/VirusReaction.h"

#include "framework/core/contexts/LiveContext.h"
#include "framework/core/values/KRandom.h"
#include "framework/serialization/text/Serializator.h"
#include "game/board/field/Field.h"
#include "game/board/kinds/BlockChip.h"
#include "game/board/modules/SlotModule.h"
#include "game/board/slots/Slot.h"
#include "game/gameplay/reactions/ReactionGroups.h"

namespace KMatchThree::Core {

Korvane::Enumerator VirusReaction::React() {
    const auto self = std::static_pointer_cast<VirusReaction>(shared_from_this());
    const auto own = self->context();
    const auto prototype = LevelContent::GetItem<Virus>();
    if (!own || !own->Get<Virus>() || !prototype) {
        self->Kill();
        co_return;
    }
    if (self->hit) co_return;

    std::vector<std::shared_ptr<Slot>> infected;
    for (const auto& virus : own->GetAll<Virus>())
        if (virus->slotModule)
            for (const auto& slot : virus->slotModule->Slots())
                if (slot) infected.push_back(slot);
    if (infected.empty()) co_return;

    // Shared by all groups: a slot infected for one group is added here, so the next group cannot
    // draw it again. The groups come from the list taken before any infection, so a new virus does
    // not spread in the same pass.
    std::vector<std::shared_ptr<Slot>> excluded = infected;
    const auto board = self->field();
    for (const auto& group : ReactionGroups::Split(infected)) {
        const auto candidates = ReactionGroups::Candidates(group, excluded, [](const Slot& slot) {
            return std::dynamic_pointer_cast<Chip>(slot.GetCurrentContent()) != nullptr;
        });
        // The empty test also keeps the upper bound of the draw from becoming -1.
        if (candidates.empty() || !board) continue;
        const auto slot = candidates[self->random()->Range(0, static_cast<std::int32_t>(candidates.size()) - 1)];
        excluded.push_back(slot);
        // The old chip goes before the clone takes over its slot.
        if (const auto eaten = slot->GetCurrentContent()) eaten->HideAndKill();
        const auto virus = Korvane::Serialization::ISerializableExtensions::Clone(prototype);
        board->AddContent(virus);
        virus->position(slot->position());
        slot->AddContent(virus);
        board->Explode(slot->position(), virus->eating);
    }
    Korvane::Enumerator result = ReactorResultValue::Of(Reactor::Result::CompleteToGravity);
    co_yield result;
}

} // namespace KMatchThree::Core
