#pragma once

#include "game/gameplay/pipeline/LevelGameplayTask.h"

namespace KMatchThree::Core {

/// Resolves the board's matches: opens the field's matching pool, runs the play mode's matching,
/// waits until every ticket is back, and queues gravity when anything was destroyed or collected,
/// else reactions or the wait. The pool is open exactly while the routine runs, also when stopped.
class MatchingTask : public InternalTask {
public:
    /// The task's routine.
    Korvane::Enumerator Logic() override;
    /// Collects ingredients that reached an ingredient target; true when one was collected.
    bool CheckSinker();
};

} // namespace KMatchThree::Core
