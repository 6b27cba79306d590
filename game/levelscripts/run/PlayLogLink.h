#pragma once

#include <array>
#include <cstdint>
#include <functional>

namespace KMatchThree::Core {

// TODO(issue-23): one link to the game server's play log for the turn pipeline and the level
// scripts (the pipeline's services link counts the moves); the online library installs the hooks.
/// How the level-script nodes reach the play log of the run, which lives in the online library above
/// them. With no hooks installed there is no pending play log, and nothing is recorded or sent.
class PlayLogLink {
public:
    /// The four goal counters.
    using Goals = std::array<std::int32_t, 4>;

    /// The hooks of the pending play log.
    struct Hooks {
        /// Records the level's goal counts at the start.
        std::function<void(const Goals&)> setLevelGoal;
        /// Records the remaining goal counts at a failure.
        std::function<void(const Goals&)> setRemainGoal;
        /// Sends the play log: result (0 failed), score, stars.
        std::function<void(std::int32_t, std::int32_t, std::int32_t)> sendPlayLog;
        /// Records the level's move count at the start.
        std::function<void(std::int32_t)> setLevelMoves;
        /// Counts a continue of the run: a free one (advert or free offer) or a paid one.
        std::function<void(bool)> addContinue;
        /// Reports a level start (order, difficulty) and opens a fresh play log.
        std::function<void(std::int32_t, std::int32_t)> startLevel;
    };

    /// Whether a play log is pending.
    static bool IsPending();
    /// Records the goal counts at the start; nothing without a pending log.
    static void SetLevelGoal(const Goals& goals);
    /// Records the remaining goal counts; nothing without a pending log.
    static void SetRemainGoal(const Goals& goals);
    /// Records the level's starting moves; nothing without a pending log.
    static void SetLevelMoves(std::int32_t moves);
    /// Sends the log; nothing without a pending log.
    static void SendPlayLog(std::int32_t result, std::int32_t score, std::int32_t stars);
    /// Counts a continue in the log; nothing without a pending log.
    static void AddContinue(bool free);
    /// Reports the level start, which opens a fresh log; nothing without a hook.
    static void StartLevel(std::int32_t order, std::int32_t difficulty);
    /// Installs the hooks of a pending log (empty hooks: none pending).
    static void Install(Hooks hooks);
};

} // namespace KMatchThree::Core
