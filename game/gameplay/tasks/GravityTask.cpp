#include "game/gameplay/tasks/GravityTask.h"

#include "game/board/slots/Slots.h"
#include "game/gameplay/pipeline/LevelGameplay.h"
#include "game/gameplay/pipeline/LevelRun.h"
#include "game/gameplay/tasks/MatchingTask.h"
#include "game/gameplay/tasks/WaitTask.h"

namespace KMatchThree::Core {

void GravityTask::OnCreate() {
    LevelGameplayTask::OnCreate();
    if (const auto owner = gameplay()) slots = owner->slots;
}

Korvane::Enumerator GravityTask::Logic() {
    const auto owner = gameplay();
    if (!owner) co_return;
    if (slots) slots->Bake(false);
    // TODO(issue-22): the chips fall and the generators refill the board here.
    if (LevelRun::skipClear)
        owner->NewTask<WaitTask>();
    else
        owner->NextTask<MatchingTask>();
}

} // namespace KMatchThree::Core
