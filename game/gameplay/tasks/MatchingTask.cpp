#include "game/gameplay/tasks/MatchingTask.h"

#include "game/board/events/StartedStep.h"
#include "game/board/kinds/Ingredient.h"
#include "game/board/matching/MatchingPool.h"
#include "game/board/modifiers/IngredientTarget.h"
#include "game/board/modifiers/LevelSpaceLists.h"
#include "game/board/modules/SlotModule.h"
#include "game/board/reactions/Reactions.h"
#include "game/board/run/PuzzleRun.h"
#include "game/board/slots/Slot.h"
#include "game/gameplay/pipeline/LevelGameplay.h"
#include "game/gameplay/tasks/GravityTask.h"
#include "game/gameplay/tasks/ReactionTask.h"
#include "game/gameplay/tasks/WaitTask.h"

#include <utility>

namespace KMatchThree::Core {
namespace {

// Closes the pool when the routine ends, however it ends: a stopped matching must not leave the
// pool open, or the next matching's Open would fail.
class OpenPool {
public:
    explicit OpenPool(std::shared_ptr<MatchingPool> opened) : pool(std::move(opened)) {}
    OpenPool(const OpenPool&) = delete;
    OpenPool& operator=(const OpenPool&) = delete;
    ~OpenPool() { Close(); }
    void Close() {
        if (pool && pool->IsOpen()) pool->Dispose();
        pool.reset();
    }

private:
    std::shared_ptr<MatchingPool> pool;
};

} // namespace

Korvane::Enumerator MatchingTask::Logic() {
    const auto owner = gameplay();
    if (!owner) co_return;
    const auto pool = MatchingPool::Get(context());
    pool->Open();
    OpenPool closer(pool);
    const bool collected = CheckSinker();
    // Once play has begun, a matching that ended at once is not waited for a pass when nothing waits:
    // the pool's open pass then comes from the first wait, and one who saw the pool open in it keeps it
    // open a pass more. Before the first move the level's script still sets the board up on its own
    // clock, and the board it borrows must come back in the same pass as before.
    bool endedAtOnce = false;
    if (!PuzzleRun::IsBonusTime) {
        Korvane::Enumerator matching = owner->Matching();
        if (owner->WaitsForNothing() && owner->turns > 0) {
            matching = StartedStep(std::move(matching));
            endedAtOnce = !matching;
        }
        if (matching) co_yield matching;
    }
    // A finished wait resumes the task a pass later; work that took a ticket in between (a mix
    // that found the pool open) must be waited for too, or its ticket is cleared with the pool.
    do {
        Korvane::Enumerator tickets = pool->Wait();
        co_yield tickets;
        if (endedAtOnce && pool->IsEmpty() && pool->TakePromised()) co_yield nullptr;
        endedAtOnce = false;
    } while (!pool->IsEmpty());
    const bool used = pool->IsDirty();
    if (used)
        if (const auto queue = Reactions::Get(field())) queue->Fill(Reaction::Type::Match);
    closer.Close();
    if (used || collected)
        owner->NextTask<GravityTask>();
    else if (!PuzzleRun::skipClear && PuzzleRun::enableReaction)
        owner->NextTask<ReactionTask>();
    else
        owner->NextTask<WaitTask>();
}

bool MatchingTask::CheckSinker() {
    const auto targets = LevelSpaceLists::SinkerTargets();
    if (targets.empty() || PuzzleRun::skipClear || LevelSpaceLists::Sinkers().empty()) return false;
    bool collected = false;
    for (const auto& target : targets) {
        const auto slot = target->slotModule ? target->slotModule->Slot() : nullptr;
        if (!slot) continue;
        for (const auto& chip : slot->GetAllContent<Chip>()) {
            const auto sinker = std::dynamic_pointer_cast<Ingredient>(chip);
            if (!sinker || !sinker->IsCollected() || sinker->destroying) continue;
            sinker->Collect();
            collected = true;
        }
    }
    return collected;
}

} // namespace KMatchThree::Core
