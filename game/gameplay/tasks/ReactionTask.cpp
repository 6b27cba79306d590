#include "game/gameplay/tasks/ReactionTask.h"

#include "game/gameplay/pipeline/LevelGameplay.h"
#include "game/gameplay/tasks/WaitTask.h"

namespace KMatchThree::Core {

Korvane::Enumerator ReactionTask::Logic() {
    const auto owner = gameplay();
    if (!owner) co_return;
    // TODO(reactions): the field's reaction queue runs here; with no reactions nothing changes.
    owner->NewTask<WaitTask>();
}

} // namespace KMatchThree::Core
