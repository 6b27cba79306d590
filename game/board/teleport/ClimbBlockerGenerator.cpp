/*
 * Replaces the chip in the generator's slot with a clone of the climb blocker prototype while the
 * goal still wants some. A request flag links the two routines: the reaction raises it on the
 * generators of its context, and Generating, started when the generator enters a space, answers it
 * once the level is playing. The goal count comes from a query shared by all generators.
 */
#include "game/board/teleport/ClimbBlockerGenerator.h"

#include "framework/core/contexts/LiveContext.h"
#include "framework/serialization/text/Serializator.h"
#include "game/board/content/ILevelGameplay.h"
#include "game/board/field/Field.h"
#include "game/board/kinds/ClimbBlocker.h"
#include "game/board/kinds/RanbomChip.h"
#include "game/board/modifiers/IngredientTarget.h"
#include "game/board/modules/SlotModule.h"
#include "game/board/reactions/Reactions.h"
#include "game/board/slots/Slot.h"

namespace KMatchThree::Core {
namespace {

ClimbBlockerGenerator::GoalQuery& Query() {
    static ClimbBlockerGenerator::GoalQuery query;
    return query;
}

} // namespace

void ClimbBlockerGenerator::SetGoalQuery(GoalQuery query) { Query() = std::move(query); }

std::shared_ptr<ClimbBlocker> ClimbBlockerGenerator::Prototype() { return LevelContent::GetItem<ClimbBlocker>(); }

Engine::Rect ClimbBlockerGenerator::ModifySlotRect(Engine::Rect rect) const {
    // Without a slot module the generator's own position stands in for the slot's.
    return LowerBottomEdge(rect, slotModule ? slotModule->Position().y : position().y);
}

void ClimbBlockerGenerator::OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) {
    SlotModifier::OnAddToSpace(target);
    reaction = Reactions::Emit<ClimbBlockerGeneratorReaction>(field());
    // Raised before the routine starts, so the first attempt needs no reaction.
    requested = true;
    RunOnField(Generating());
}

Korvane::Enumerator ClimbBlockerGenerator::Generating() {
    // The routine holds a shared pointer to the generator, so the object outlives each suspension.
    const auto self = std::static_pointer_cast<ClimbBlockerGenerator>(shared_from_this());
    const auto prototype = Prototype();
    while (self->IsAlive()) {
        const auto mode = self->gameplay();
        // While the level is not playing the request stays raised and is looked at again on the
        // next step.
        if (prototype && self->requested && mode && mode->IsPlaying()) {
            const auto own = self->context();
            // No context or no query counts as zero wanted, which kills the generator, so the
            // query must be set before play begins.
            const std::int32_t wanting = own && Query() ? Query()(*own) : 0;
            if (wanting <= 0) {
                self->Kill();
                co_return;
            }
            self->Generate(*prototype);
            // Lowered even when Generate returned without making anything; the next attempt waits
            // for the reaction.
            self->requested = false;
        }
        co_yield nullptr;
    }
}

void ClimbBlockerGenerator::Generate(const ClimbBlocker& prototype) {
    const auto slot = slotModule ? slotModule->Slot() : nullptr;
    const auto own = context();
    const auto board = field();
    if (!slot || !own || !board || slot->IsChained()) return;
    for (const auto& blocker : own->GetAll<ClimbBlocker>()) {
        const auto at = blocker->slotModule ? blocker->slotModule->Slot() : nullptr;
        // One climber per column: with the generator at X 3, a blocker in any slot with X 3 stops
        // it, whatever its Y.
        if (at && at->coordinate.X() == slot->coordinate.X()) return;
    }
    const auto chip = std::dynamic_pointer_cast<SimpleChip>(slot->GetCurrentContent());
    if (!chip || std::dynamic_pointer_cast<RanbomChip>(chip)) return;
    chip->HideAndKill();
    const auto made =
        std::static_pointer_cast<ClimbBlocker>(Korvane::Serialization::ISerializableExtensions::CloneObject(prototype));
    // A prototype carries no colour; the climber takes the one of the chip it replaces, or it could
    // never be matched away.
    if (made->colorInfo().type == ItemColor::None) made->SetColorInfo(chip->colorInfo());
    board->AddContent(made);
    made->position(slot->position());
    slot->AddContent(made);
    if (events) events->onGenerate.Invoke(nullptr, made);
}

Korvane::Enumerator ClimbBlockerGenerator::ClimbBlockerGeneratorReaction::React() {
    const auto self = std::static_pointer_cast<ClimbBlockerGeneratorReaction>(shared_from_this());
    const auto own = self->context();
    const auto generators =
        own ? own->GetAll<ClimbBlockerGenerator>() : std::vector<std::shared_ptr<ClimbBlockerGenerator>>{};
    if (!Prototype() || generators.empty()) {
        self->Kill();
        co_return;
    }
    // This just raises flags; each generator's own routine does the replacing when it next runs.
    for (const auto& generator : generators) generator->requested = true;
    Korvane::Enumerator result = ReactorResultValue::Of(Reactor::Result::CompleteToGravity);
    co_yield result;
}

} // namespace KMatchThree::Core
