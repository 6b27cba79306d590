#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace KMatchThree::Core {

class Ingredient;
class IngredientTarget;
class Teleport;
class ThroughableBocker;

/// The class-wide state of the current level run. The level space derives from it, so the run's
/// flags read as the level space's own; the board and the gameplay below it read and set them here.
/// Every level start resets it, except swapHelpEnd.
class PuzzleRun {
public:
    /// Continues paid in this run; -1 once the player refused the continue offer, and the next wait
    /// task fails the level.
    static inline std::int32_t continueCount = 0;
    /// The player skipped the tutorial dialogues of this run: every later tutorial wait passes at once.
    static inline bool skipTutorial = false;
    /// The tutorial-begin event was reported in this run; the level-complete node reports the end.
    static inline bool logTutorialEvent = false;
    /// The guided swap in progress is over. Lasts for the application's life: no start resets it.
    static inline bool swapHelpEnd = false;
    /// The player skipped the end-of-level show: gravity, matching and hints do the least they can.
    static inline bool skipClear = false;
    /// Reactions may run after a matching (set at the first successful swap of the run).
    static inline bool enableReaction = false;
    /// The next spreading reaction is suppressed (set by the boosters that clear the board).
    static inline bool maskSpreadReaction = false;
    /// The goals of the level have been reached.
    static inline bool IsReachTherGoal = false;
    /// The end-of-level bonus set off its last power-up: later matchings skip the play mode's matching.
    static inline bool IsBonusTime = false;
    /// Every teleport on the board.
    static inline std::vector<std::shared_ptr<Teleport>> teleportList;
    /// Every ingredient on the board.
    static inline std::vector<std::shared_ptr<Ingredient>> sinkerList;
    /// Every ingredient target on the board.
    static inline std::vector<std::shared_ptr<IngredientTarget>> sinkerTargetList;
    /// Every see-through top-layer blocker on the board.
    static inline std::vector<std::shared_ptr<ThroughableBocker>> throughableBockerList;

    /// Clears the state for a new run: every flag but swapHelpEnd, and the four lists.
    static void Reset();
};

} // namespace KMatchThree::Core
