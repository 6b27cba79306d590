#pragma once

#include "game/gameplay/pipeline/LevelGameplayTask.h"

namespace KMatchThree::Core {

/// Runs the field's queued board reactions between turns, then queues gravity first when they
/// changed the board, else the wait last.
class ReactionTask : public InternalTask {
public:
    /// The task's routine.
    Korvane::Enumerator Logic() override;
};

} // namespace KMatchThree::Core
