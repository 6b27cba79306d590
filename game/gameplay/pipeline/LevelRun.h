#pragma once

#include <cstdint>

namespace KMatchThree::Core {

// TODO(level space): these run-wide flags belong to the level space's class-wide state, which
// every level start resets; they stand here until the level space keeps them.
/// The state of the current level run that the pipeline's tasks read and set.
struct LevelRun {
    /// The player skipped the end-of-level show: gravity, matching and reactions do the least they can.
    static inline bool skipClear = false;
    /// Reactions may run after a matching (set at the first successful swap of the run).
    static inline bool enableReaction = false;
    /// The end-of-level bonus set off its last power-up: later matchings skip the play mode's matching.
    static inline bool IsBonusTime = false;
    /// The goals of the level have been reached.
    static inline bool IsReachTherGoal = false;
    /// Continues offered so far; below 0 once the player refused one, and the next wait fails the level.
    static inline std::int32_t continueCount = 0;

    /// Clears every flag for a new run.
    static void Reset() {
        skipClear = false;
        enableReaction = false;
        IsBonusTime = false;
        IsReachTherGoal = false;
        continueCount = 0;
    }
};

} // namespace KMatchThree::Core
