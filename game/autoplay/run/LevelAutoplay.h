#pragma once

#include "game/autoplay/hash/BoardStateHash.h"
#include "game/autoplay/launch/LevelLaunch.h"
#include "game/autoplay/moves/MovesFile.h"
#include "game/autoplay/run/Finger.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace KMatchThree::Core {
class LevelScriptBase;
class Slot;
} // namespace KMatchThree::Core

namespace KMatchThree::Autoplay {

class AutoplayBot;
class BoosterHands;

/// How a level is played without a person.
struct AutoplayOptions {
    /// The bot that chooses the moves ("first", "random", "greedy"); unused while replaying.
    std::string bot = "greedy";
    /// Seeds the level's generator and the main one; none keeps the level's own seed for both.
    std::optional<std::int64_t> seed;
    /// Plays in the fast-forward simulation: no bodies, clips, sounds or waits.
    bool fast = false;
    /// The run stops after this many frames, ended or not.
    long long frameLimit = 200000;
    /// The moves to make instead of a bot's, in order; the run stops when they are used up.
    std::optional<std::vector<PlayedMove>> replay;
    /// The answer to the continue offer: yes takes the continue (at most maxContinues times), no refuses.
    bool acceptContinue = false;
    /// The greedy bot chooses a pre-level booster and, when no move is worth anything, uses an in-level
    /// booster; unused while replaying.
    bool boosters = false;
    /// Seconds of one frame: the engine clocks and the wall clock that the board build reads move by it.
    float frameStep = 1.0f / 60.0f;
    /// Called once the run has stopped, while its level still stands (to take a picture of its end).
    std::function<void()> atEnd;
    /// Continues a yes takes before the answer turns into no, so a level without a way to win ends.
    static constexpr int maxContinues = 3;
    /// Moves a continue adds, as the continue offer's coins or its free continue give.
    static constexpr int continueMoves = 5;
};

/// How a level run ended and what it left.
struct AutoplayResult {
    std::string levelID;
    /// The level showed its clear page.
    bool won = false;
    /// The level showed its clear or fail page (false when the run was stopped before).
    bool ended = false;
    /// Moves that counted.
    std::int32_t moves = 0;
    std::int32_t score = 0;
    std::int32_t stars = 0;
    /// Frames run.
    long long frames = 0;
    /// The board's states turn by turn, folded (see BoardStateHash).
    std::string hash;
    /// Every move the finger made, the ones the board refused included.
    std::vector<PlayedMove> played;
    /// The pre-level booster the bot chose; empty without --boosters.
    std::string preLevelBooster;
    /// In-level boosters the bot used.
    std::int32_t boosterUses = 0;
    /// Why the run stopped before the level's end; empty when it ended.
    std::string stopReason;
    /// "level=ID result=won|failed|stopped moves=N score=S stars=K frames=F hash=H"; "stopped" for a
    /// run that ended before the level did, so that "failed" always means a level lost.
    std::string FinalLine() const;
};

/// Plays one level to its end: it opens the run, and once a frame, before the engine runs it, decides
/// what a player would do: wait while the board moves, drag a finger for the next move when the board
/// waits for one, answer the continue offer, and note the board's state after every turn.
class LevelAutoplay {
public:
    LevelAutoplay(std::shared_ptr<Core::LevelScriptBase> script, AutoplayOptions options);
    ~LevelAutoplay();
    LevelAutoplay(const LevelAutoplay&) = delete;
    LevelAutoplay& operator=(const LevelAutoplay&) = delete;

    /// Seeds the generators and opens the run.
    void Start();
    /// Plays a run that is already open (one the game's screens started) instead of opening one.
    void Join(OpenLevel running);
    /// This frame's decision and input; false once the level has ended or the run must stop.
    bool BeforeFrame();
    /// The result so far.
    const AutoplayResult& Result() const { return result; }
    /// The open run.
    const OpenLevel& Level() const { return level; }

    /// Start, then frames of the options' step until the level ends or the frame limit, with the wall
    /// clock stepped alongside; the level space is destroyed at the end.
    static AutoplayResult Play(std::shared_ptr<Core::LevelScriptBase> script, const AutoplayOptions& options);

private:
    bool joined = false;
    bool Ended(std::string_view page);
    void AnswerContinue();
    void NoteTurn(const Core::LevelGameplay& gameplay);
    bool MakeMove(Core::LevelGameplay& gameplay);
    void CountWaits(const std::shared_ptr<Field>& board);
    bool MoveUnanswered(const Core::LevelGameplay& gameplay);
    void Finish(bool won, std::string reason = {});
    Engine::Vector2 ScreenOf(const Core::Slot& slot) const;

    std::shared_ptr<Core::LevelScriptBase> script;
    AutoplayOptions options;
    std::unique_ptr<AutoplayBot> bot;
    std::unique_ptr<BoosterHands> hands;
    OpenLevel level;
    AutoplayResult result;
    BoardStateHash hash;
    Finger finger;
    std::size_t replayed = 0;
    int continues = 0;
    std::optional<std::int32_t> notedTurns;
    std::int32_t refusedInARow = 0;
    // The ratings of the last search and the screen stops of the last move, kept for their storage.
    std::vector<std::int32_t> ratings;
    std::vector<Engine::Vector2> stops;
    // Wait tasks started so far, counted through the board's events; a move is made once per wait
    // unless the board refuses it.
    std::shared_ptr<std::int64_t> waits = std::make_shared<std::int64_t>(0);
    std::shared_ptr<Field> countedBoard;
    std::int64_t movedInWait = -1;
    std::int32_t turnsAtMove = 0;
    int framesSinceMove = 0;
    bool finished = false;
};

} // namespace KMatchThree::Autoplay
