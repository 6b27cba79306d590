#include "game/gameplay/tasks/MatchingTask.h"

#include "game/board/matching/MatchingPool.h"
#include "game/board/run/PuzzleRun.h"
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
    if (!PuzzleRun::IsBonusTime) {
        Korvane::Enumerator matching = owner->Matching();
        if (matching) co_yield matching;
    }
    Korvane::Enumerator tickets = pool->Wait();
    co_yield tickets;
    const bool used = pool->IsDirty();
    // TODO(reactions): a used pool fills the field's reaction queue with reactions of kind Match.
    closer.Close();
    if (used || collected)
        owner->NextTask<GravityTask>();
    else if (!PuzzleRun::skipClear && PuzzleRun::enableReaction)
        owner->NextTask<ReactionTask>();
    else
        owner->NextTask<WaitTask>();
}

bool MatchingTask::CheckSinker() {
    // TODO(ingredients): the run has no ingredient targets until ingredients and their targets exist.
    return false;
}

} // namespace KMatchThree::Core
