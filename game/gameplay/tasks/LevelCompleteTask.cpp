/*
 * Closes a won level in a fixed order: life, state, events, then the next task.
 */
#include "game/gameplay/tasks/LevelCompleteTask.h"

#include "game/board/events/LevelEvents.h"
#include "game/gameplay/pipeline/LevelGameplay.h"
#include "game/gameplay/pipeline/LevelServicesLink.h"
#include "game/gameplay/tasks/WaitTask.h"

namespace KMatchThree::Core {

Korvane::Enumerator LevelCompleteTask::Logic() {
    const auto owner = gameplay();
    if (!owner || owner->IsLevelComplete()) co_return;
    LevelServicesLink::UnlockLife();
    // Set before the events are raised, so their handlers already run with the LevelComplete state
    // in place.
    owner->SetState(LevelGameplay::State::LevelComplete, true);
    if (events) {
        events->onLevelComplete.Invoke();
        events->onLevelEnd.Invoke();
    }
    owner->NextTask<WaitTask>();
}

} // namespace KMatchThree::Core
