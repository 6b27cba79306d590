/*
 * Plays the growth step of the spreading blockers as a coroutine. It gathers the slots the
 * blockers hold, splits them into groups, draws one neighbouring chip slot per group, and then
 * draws a single winner among those. Only the winner's chip is replaced by a fresh blocker cloned
 * from the catalogue prototype. A finished pass yields CompleteToGravity; the early exits yield
 * nothing.
 */
#include "game/gameplay/reactions/SpreadBlockerReaction.h"

#include "framework/core/assets/AssetManager.h"
#include "framework/core/contexts/LiveContext.h"
#include "framework/core/values/KRandom.h"
#include "framework/serialization/text/Serializator.h"
#include "framework/ui/UIRefresh.h"
#include "game/board/content/ContentEffects.h"
#include "game/board/field/Field.h"
#include "game/board/kinds/SimpleChip.h"
#include "game/board/modules/SlotModule.h"
#include "game/board/run/PuzzleRun.h"
#include "game/board/slots/Slot.h"
#include "game/gameplay/reactions/ReactionGroups.h"

namespace KMatchThree::Core {
namespace {

constexpr const char* awakeEffect = "EffectSpreadBlocker_Awake";

} // namespace

Korvane::Enumerator SpreadBlockerReaction::React() {
    const auto self = std::static_pointer_cast<SpreadBlockerReaction>(shared_from_this());
    const auto own = self->context();
    const auto prototype = LevelContent::GetItem<SpreadBlocker>();
    // Without a context, a blocker on the board or a prototype to clone, the reaction removes
    // itself for good instead of idling; self keeps the object alive until the coroutine ends.
    if (!own || !own->Get<SpreadBlocker>() || !prototype) {
        self->Kill();
        co_return;
    }
    // The hit mark is tested before the booster mask, so a move that hit a blocker leaves the mask
    // unspent for a later move.
    if (self->hit) co_return;
    // Boosters that have acted mask the next spread; the mark is spent here.
    if (PuzzleRun::maskSpreadReaction) {
        PuzzleRun::maskSpreadReaction = false;
        co_return;
    }
    std::vector<std::shared_ptr<Slot>> blocked;
    for (const auto& blocker : own->GetAll<SpreadBlocker>())
        if (blocker->slotModule)
            for (const auto& slot : blocker->slotModule->Slots())
                if (slot) blocked.push_back(slot);
    if (blocked.empty()) co_return;

    std::vector<std::shared_ptr<Slot>> kept;
    // Starts with the blockers' own slots and grows with each draw, so two groups that share a
    // neighbour cannot both pick it.
    std::vector<std::shared_ptr<Slot>> excluded = blocked;
    for (const auto& group : ReactionGroups::Split(blocked)) {
        const auto candidates = ReactionGroups::Candidates(group, excluded, [](const Slot& slot) {
            return std::dynamic_pointer_cast<SimpleChip>(slot.GetCurrentContent()) && !slot.IsChained() &&
                   !slot.HasThroughableTopLayer();
        });
        if (candidates.empty()) continue;
        const auto drawn = candidates[static_cast<std::size_t>(
            self->random()->Range(0, static_cast<std::int32_t>(candidates.size()) - 1))];
        kept.push_back(drawn);
        excluded.push_back(drawn);
    }
    const auto board = self->field();
    if (!kept.empty() && board) {
        // Drawing among the groups' picks gives each group the same weight, whatever its number of
        // neighbours: with picks from three groups the bounds are 0 and 2.
        const auto slot =
            kept[static_cast<std::size_t>(self->random()->Range(0, static_cast<std::int32_t>(kept.size()) - 1))];
        if (const auto eaten = slot->GetCurrentContent()) eaten->HideAndKill();
        const auto blocker = Korvane::Serialization::ISerializableExtensions::Clone(prototype);
        board->AddContent(blocker);
        blocker->position(slot->position());
        slot->AddContent(blocker);
        board->Explode(slot->position(), blocker->eating);
        if (Korvane::ContentManager::AssetManager::IsContains(awakeEffect))
            ContentEffects::Emit(board, awakeEffect, slot->position());
        Korvane::UI::UIRefresh::Invoke();
    }
    // Reached even when no group had a candidate, so gravity is still requested then.
    Korvane::Enumerator result = ReactorResultValue::Of(Reactor::Result::CompleteToGravity);
    co_yield result;
}

} // namespace KMatchThree::Core
