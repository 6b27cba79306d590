#pragma once

#include "game/gameplay/pipeline/LevelGameplayTask.h"

#include <cstdint>

namespace KMatchThree::Core {

/// A task through which a level-script node, a booster or the end-of-level bonus borrows the board:
/// the wait task starts it, the borrower works on the board, then disposes it. Never pooled.
class ExternalTask : public LevelGameplayTask {
public:
    /// None, then Started while the routine runs, Complete once disposed, None when the routine ended.
    enum class State : std::int32_t { None = 0, Started = 1, Complete = 2 };

    /// Marks the task started, then waits until it is disposed; a task disposed before its start
    /// ends at once, so the wait task never waits for a second dispose.
    Korvane::Enumerator Logic() override;
    /// A routine that ends once the task is started (at once when it already is).
    Korvane::Enumerator WaitAccess();
    /// Hands the board back; the routine ends at its next step.
    void Dispose();

    /// The task's state.
    State state = State::None;
};

} // namespace KMatchThree::Core
