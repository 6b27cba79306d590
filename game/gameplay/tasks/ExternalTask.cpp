/*
 * Lends out the board through one state field, which both waiting routines read again at each
 * step.
 */
#include "game/gameplay/tasks/ExternalTask.h"

namespace KMatchThree::Core {

Korvane::Enumerator ExternalTask::Logic() {
    if (state != State::Complete) {
        state = State::Started;
        while (state != State::Complete) co_yield nullptr;
    }
    // Back to None, so the task can run again.
    state = State::None;
}

Korvane::Enumerator ExternalTask::WaitAccess() {
    while (state != State::Started) co_yield nullptr;
}

void ExternalTask::Dispose() { state = State::Complete; }

} // namespace KMatchThree::Core
