/*
 * Plans the climbs as MoveSlot entries, animates them together, and only then puts the pieces into
 * their target slots. Because the slots are refilled after the last frame, the whole plan is made
 * against the board as it stood at the start. A run that gets as far as planning ends by yielding
 * CompleteToGravity, whether or not anything climbed.
 */
#include "game/gameplay/reactions/ClimbBlockerReaction.h"

#include "engine/loop/Time.h"
#include "framework/core/contexts/LiveContext.h"
#include "framework/core/values/EasingFunctions.h"
#include "game/board/kinds/ClimbBlocker.h"
#include "game/board/modules/SlotModule.h"
#include "game/board/slots/MoveSlot.h"
#include "game/board/slots/Slot.h"
#include "game/gameplay/swap/MatchThreeGameplay.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace KMatchThree::Core {

using Korvane::Utilities::Side;

bool ClimbBlockerReaction::IsPossMove(const Slot& slot) {
    const auto current = slot.GetCurrentContent();
    if (!current || !slot.IsInteractable() || slot.IsChained()) return false;
    // Besides a plain chip, a slot is accepted when its top is blocked and it also has a chip.
    return std::dynamic_pointer_cast<Chip>(current) != nullptr || (slot.IsBlckedTop() && slot.hasChip);
}

Korvane::Enumerator ClimbBlockerReaction::React() {
    const auto self = std::static_pointer_cast<ClimbBlockerReaction>(shared_from_this());
    const auto own = self->context();
    // With no context or no climbing blocker left, the reaction kills itself and yields no result.
    if (!own || !own->Get<ClimbBlocker>()) {
        self->Kill();
        co_return;
    }
    std::vector<std::pair<std::shared_ptr<Slot>, std::shared_ptr<ClimbBlocker>>> standing;
    for (const auto& blocker : own->GetAll<ClimbBlocker>())
        if (const auto slot = blocker->slotModule ? blocker->slotModule->Slot() : nullptr)
            standing.emplace_back(slot, blocker);
    // Sorted by ascending row and walked backwards below, so the highest blocker plans first and
    // lower ones can adjust its entries.
    std::stable_sort(standing.begin(), standing.end(),
                     [](const auto& a, const auto& b) { return a.first->coordinate.Y() < b.first->coordinate.Y(); });

    std::vector<std::shared_ptr<MoveSlot>> moves;
    for (auto entry = standing.rbegin(); entry != standing.rend(); ++entry) {
        const auto& [slot, blocker] = *entry;
        if (slot->IsChained()) continue;
        blocker->remembered = false;
        // Only rows are compared, so a purely sideways shift does not cost the blocker its climb.
        if (blocker->rememberedCoordinate.Y() != slot->coordinate.Y()) {
            // It fell since it last settled: it settles here and climbs from here next time.
            blocker->SetCurrentCoordinate();
            continue;
        }
        const auto target = (*slot)[Side::Top];
        if (!target || !IsPossMove(*target)) continue;
        const auto into =
            std::find_if(moves.begin(), moves.end(), [&](const auto& move) { return move->target == target; });
        // An entry may already lead into the slot this blocker wants. With blockers in rows 3 and
        // 4 and a chip in row 5, the upper blocker plans 5 to 4 and 4 to 5. If row 4 is accepted
        // as a target, the lower one turns the chip's entry into 5 to 3 and adds 3 to 4, so no
        // slot receives two pieces.
        if (into != moves.end())
            (*into)->target = slot;
        else
            moves.push_back(std::make_shared<MoveSlot>(target, slot));
        moves.push_back(std::make_shared<MoveSlot>(slot, target));
    }
    if (moves.empty()) {
        Korvane::Enumerator result = ReactorResultValue::Of(Reactor::Result::CompleteToGravity);
        co_yield result;
        co_return;
    }

    float duration = 0.2f;
    float lift = 0.2f;
    if (const auto swap = own->Get<MatchThreeGameplay>()) {
        duration = swap->swapDuration;
        lift = swap->swapOffset;
    }
    const Engine::Vector2 up{0, 1};
    // A duration of zero skips the loop, which avoids the division, and the pieces are placed at
    // once.
    for (float elapsed = 0; elapsed < duration; elapsed += Engine::Time::DeltaTime()) {
        const float t = Korvane::Utilities::EasingFunctions::InOutQuad(elapsed / duration);
        const float along = std::clamp(t, 0.0f, 1.0f);
        // The lift is zero at both ends and greatest in the middle: with the defaults, 0.1 elapsed
        // of 0.2 gives t = 0.5, half the path and the full 0.2 of lift.
        const float arc = std::sin(t * std::numbers::pi_v<float>) * lift;
        for (const auto& move : moves) {
            if (!move->chip) continue;
            const Engine::Vector2 start = move->start->position();
            const Engine::Vector2 end = move->target->position();
            move->chip->position(start + (end - start) * along + up * arc);
        }
        co_yield nullptr;
    }
    for (const auto& move : moves) {
        // Pieces may have died during the frames yielded above.
        if (!move->chip || !move->chip->IsAlive()) continue;
        // The last animated frame falls short of the end, so the exact position is set here.
        move->chip->position(move->target->position());
        move->target->AddContent(move->chip);
    }
    Korvane::Enumerator result = ReactorResultValue::Of(Reactor::Result::CompleteToGravity);
    co_yield result;
}

} // namespace KMatchThree::Core
