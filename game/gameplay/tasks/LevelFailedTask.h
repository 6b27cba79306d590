#pragma once

#include "game/gameplay/pipeline/LevelGameplayTask.h"

namespace KMatchThree::Core {

/// Ends a lost level: takes the life held for it, sets LevelFailed, raises the level's end and plays
/// the "Failed" sound. Nothing is queued; nothing when the level is already won or lost.
class LevelFailedTask : public InternalTask {
public:
    /// The task's routine.
    Korvane::Enumerator Logic() override;
};

} // namespace KMatchThree::Core
