/*
 * Closes a lost level and leaves the pipeline no next task from here.
 */
#include "game/gameplay/tasks/LevelFailedTask.h"

#include "game/board/animation/LevelContentAnimator.h"
#include "game/board/events/LevelEvents.h"
#include "game/gameplay/pipeline/LevelGameplay.h"
#include "game/gameplay/pipeline/LevelServicesLink.h"

namespace KMatchThree::Core {

Korvane::Enumerator LevelFailedTask::Logic() {
    const auto owner = gameplay();
    // A level ends once: after a win or an earlier loss the routine stops here, before a life is
    // burned again.
    if (!owner || owner->IsLevelComplete() || owner->IsLevelFailed()) co_return;
    LevelServicesLink::BurnLife();
    owner->SetState(LevelGameplay::State::LevelFailed, true);
    if (events) {
        events->onLevelFailed.Invoke();
        events->onLevelEnd.Invoke();
    }
    if (owner->lcAnimator) owner->lcAnimator->PlaySound("Failed");
}

} // namespace KMatchThree::Core
