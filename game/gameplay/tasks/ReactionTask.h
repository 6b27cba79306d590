#pragma once

#include "game/gameplay/pipeline/LevelGameplayTask.h"

namespace KMatchThree::Core {

/// Runs the field's queued board reactions one after another between turns; a reaction that
/// changed the board sends the pipeline to gravity, and the reactions still queued wait for the
/// next reaction task. With nothing (left) queued, the wait follows.
class ReactionTask : public InternalTask {
public:
    /// The task's routine.
    Korvane::Enumerator Logic() override;
};

} // namespace KMatchThree::Core
