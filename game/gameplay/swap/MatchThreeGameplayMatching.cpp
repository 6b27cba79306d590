/*
 * Finds the board's matches and resolves them in phases. Matching collects the solutions and, if
 * there are any, runs MatchSolutions, which settles the final solutions and their power-ups, hits
 * and scores the pieces, draws surviving pieces toward the power-up slots over several frames, and
 * last places the power-ups. Each solution's bomb and bombSlot link these phases, so they have to
 * be chosen before the first hit. The queries that need the board check slots first and answer
 * empty, null or false without it.
 */
#include "framework/core/spaces/Space.h"
#include "framework/core/types/KindCast.h"
#include "framework/core/values/KRandom.h"
#include "framework/serialization/text/Serializator.h"
#include "game/board/field/Field.h"
#include "game/board/modules/SlotModule.h"
#include "game/board/pieces/Chip.h"
#include "game/board/powerups/ExplosionParameters.h"
#include "game/board/records/ContentVariables.h"
#include "game/board/slots/HitContext.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/Slots.h"
#include "game/gameplay/swap/MatchThreeGameplay.h"

#include <algorithm>
#include <span>

namespace KMatchThree::Core {

// Built anew for each call, so a change of squaresMatch or of the slots counts from the next query
// on.
MatchAnalysis MatchThreeGameplay::Analysis() const { return MatchAnalysis(slots, context(), squaresMatch); }

std::shared_ptr<MatchThreeSolution> MatchThreeGameplay::MatchAnaliz(const std::shared_ptr<Slot>& slot) const {
    return slots ? Analysis().MatchAnaliz(slot) : nullptr;
}

std::vector<std::shared_ptr<MatchThreeSolution>> MatchThreeGameplay::FindSolutions() const {
    return slots ? Analysis().FindSolutions() : std::vector<std::shared_ptr<MatchThreeSolution>>{};
}

bool MatchThreeGameplay::CanMakeBomb(const std::shared_ptr<SlotContent>& content) {
    return MatchAnalysis::CanMakeBomb(content);
}

bool MatchThreeGameplay::IsThereAnySolutions() { return slots && Analysis().AnySolution(); }

namespace {

// Appends the slots the module holds, as its list of them gives them.
void HeldSlots(const SlotModule* module, std::vector<std::shared_ptr<Slot>>& into) {
    if (!module) return;
    // A single-slot module gives its slot without a temporary list, and a slot that is no longer
    // alive is left out. Other modules append their list as it comes, so callers test the entries
    // for null.
    if (const auto* single = Korvane::KindCast<const SingleSlotModule>(module)) {
        if (auto slot = single->Slot(); slot && slot->IsAlive()) into.push_back(std::move(slot));
        return;
    }
    const auto slots = module->Slots();
    into.insert(into.end(), slots.begin(), slots.end());
}

} // namespace

Korvane::Enumerator MatchThreeGameplay::Matching() {
    auto solutions = FindSolutions();
    if (solutions.empty()) co_return;
    Korvane::Enumerator resolution = MatchSolutions(std::move(solutions));
    co_yield resolution;
}

Korvane::Enumerator MatchThreeGameplay::MatchSolutions(std::vector<std::shared_ptr<Solution>> solutions) {
    if (!IsPlaying() || !slots) co_return;
    const MatchAnalysis analysis = Analysis();
    const auto final = analysis.SelectFinal(std::move(solutions));
    // The counter rises once for the whole call, however many solutions are resolved, and every
    // power-up made below gets this same number as its birthDate.
    matchDate(matchDate() + 1);
    const std::int32_t birth = matchDate();
    for (const auto& solution : final) analysis.ChooseBomb(*solution, combinations, lastSwaped);

    // Each piece's slots, one run after another, and where each piece's run ends: a piece mostly holds
    // one slot, read without a list of its own. The lists serve every solution of the turn in turn.
    std::vector<std::shared_ptr<Slot>> group;
    std::vector<std::shared_ptr<Slot>> held;
    std::vector<std::size_t> ends;
    for (const auto& solution : final) {
        const std::size_t count = solution->contents.size();
        group.clear();
        held.clear();
        ends.clear();
        group.reserve(count);
        held.reserve(count);
        ends.reserve(count);
        for (const auto& content : solution->contents) {
            // Suppose three pieces hold 1, 2 and 1 slots: held gets four entries and ends becomes
            // 1, 3, 4, which lets the hit loop below find each piece's run again. A slot met twice
            // enters group once.
            const std::size_t start = held.size();
            HeldSlots(content->slotModule.get(), held);
            ends.push_back(held.size());
            for (std::size_t at = start; at < held.size(); ++at)
                if (const auto& slot = held[at]; slot && std::find(group.begin(), group.end(), slot) == group.end())
                    group.push_back(slot);
        }
        // The last argument tells the hit whether this solution will leave a power-up, which is
        // why ChooseBomb ran earlier.
        const auto hit =
            HitContext::Create(context(), group, HitReason::Matching, solution->bomb && solution->bombSlot);
        std::int32_t points = 0;
        // The position in held carries on from piece to piece, so each run starts where the
        // previous one ended.
        for (std::size_t index = 0, at = 0; index < solution->contents.size(); ++index) {
            solution->contents[index]->birthDate = -1;
            for (; at < ends[index]; ++at)
                if (const auto& slot = held[at]) points += slot->Hit(hit);
        }
        auto centre = solution->bombSlot;
        // Without a power-up slot, a random slot of the group becomes the centre of the score
        // effect and the highlight.
        if (!centre && !group.empty()) centre = random()->ValueRange(std::span<const std::shared_ptr<Slot>>(group));
        AddScore(points);
        if (events) events->onMatchSoultion.Invoke(solution);
        if (centre) centre->ShowScoreEffect(points, solution->colorInfo);
        if (const auto board = field(); board && centre) board->Highlight(group, centre);
    }
    // The slots are held no longer than each solution's own lists held them.
    group.clear();
    held.clear();

    const auto board = field();
    const bool animate = board && board->simulation && board->simulation->AllowAnimations();
    if (!final.empty() && animate) {
        const auto space = board->levelSpace();
        // The positions are computed from the slot and not from the piece's last place, which
        // keeps the pull linear. With a Delta of 0.02, t grows by 0.12 a frame, giving nine passes
        // from 0 to 0.96.
        for (float t = 0; t <= 1;) {
            for (const auto& solution : final) {
                if (!solution->bomb || !solution->bombSlot) continue;
                const Engine::Vector2 target = solution->bombSlot->position();
                for (const auto& content : solution->contents) {
                    // The hits came first, so a piece may be dead or out of its slot by now; such
                    // pieces are passed over.
                    if (!content->IsAlive() || !content->IsDefault() || !content->slotModule) continue;
                    const auto slot = content->slotModule->Slot();
                    if (!slot || !slot->isMoveToBomb) continue;
                    content->position(slot->position() + (target - slot->position()) * std::clamp(t, 0.0f, 1.0f));
                }
            }
            co_yield nullptr;
            t += (space && space->time ? space->time->Delta : 0.0f) * 6;
            // Without a clock t would stay at 0 and the loop would not end.
            if (!space || !space->time) break;
        }
    }

    for (const auto& solution : final) {
        if (!solution->bomb || !solution->bombSlot || !board) continue;
        // The solution's bomb serves as a prototype: the board gets a copy with its own birth
        // date, position and colour.
        auto bomb = Korvane::Serialization::ISerializableExtensions::Clone(solution->bomb);
        if (!bomb) continue;
        bomb->birthDate = birth;
        bomb->position(solution->bombSlot->position());
        // The match's colour is handed on only to a power-up that can carry one.
        if (dynamic_cast<const IColored*>(bomb.get())) {
            ColoredVariable colour;
            colour.info = solution->colorInfo;
            bomb->SetupVariable(colour);
        }
        bomb->emitType = EmitType::Matching;
        board->AddContent(bomb);
        solution->bombSlot->AddContent(bomb);
        Bounce(solution->bombSlot->position(), matchBouncing);
    }
}

} // namespace KMatchThree::Core
