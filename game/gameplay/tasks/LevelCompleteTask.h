#pragma once

#include "game/gameplay/pipeline/LevelGameplayTask.h"

namespace KMatchThree::Core {

/// Ends a won level: releases the life held for it, sets LevelComplete, raises the level's end and
/// queues a wait task first, which then serves the end-of-level sequence. Nothing when already won.
class LevelCompleteTask : public InternalTask {
public:
    /// The task's routine.
    Korvane::Enumerator Logic() override;
};

} // namespace KMatchThree::Core
