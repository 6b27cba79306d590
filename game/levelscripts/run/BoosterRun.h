#pragma once

#include <string>
#include <vector>

namespace KMatchThree::Core {

// TODO(issue-23): the pre-level boosters' class-wide switch, which the wait task reads before it waits
// for the player's move; it stands here until the boosters keep it.
/// The pre-level boosters' state of the current level run.
struct BoosterRun {
    /// Set once the board first rests: the next wait task places the chosen pre-level boosters.
    static inline bool enableUseBooster = false;
    /// The in-level boosters a tutorial made free and unlimited for this run; the booster bar and the
    /// boosters' use read it, and refilling the run's booster lists empties it.
    static inline std::vector<std::string> infiniteBoosterIDs;
};

} // namespace KMatchThree::Core
