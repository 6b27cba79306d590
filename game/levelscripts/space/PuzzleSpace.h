#pragma once

#include "framework/core/routines/Enumerator.h"
#include "framework/core/spaces/Space.h"
#include "game/board/run/PuzzleRun.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace KMatchThree {
class LevelScriptEvents;
} // namespace KMatchThree

namespace KMatchThree::Core {

class LevelScriptBase;
class LevelScriptOrdered;

/// The space of one level run: started from a level script, it launches the script's node graph,
/// which builds and plays the board. At most one exists; every start, restart, next level and close
/// destroys the one before. The run's class-wide state is its PuzzleRun side.
class PuzzleSpace : public Korvane::Spaces::Space, public PuzzleRun {
public:
    /// The script the next launch takes, handed over by Start; none once taken.
    std::shared_ptr<LevelScriptBase> nextScript;
    /// The run's level-script event hub, taken at launch.
    std::shared_ptr<LevelScriptEvents> scriptEvents;

    /// Starts a level run of the script (Start) once the run's stake is taken; without it (no life left)
    /// nothing starts and the player stays where they are.
    static void TryToStart(std::shared_ptr<LevelScriptBase> script);
    /// Starts a level run: the run state reset, the level start reported, every level space destroyed,
    /// and a new one shown that launches the script. No script: nothing (logged).
    static void Start(std::shared_ptr<LevelScriptBase> script);
    /// The answer of the continue offer: an accepted one adds the moves to every move limitation of the
    /// level space (a paid one also counts), a refused one marks the run so the next wait fails it;
    /// either way every play mode goes to its wait task and the offer's page goes back. Nothing without
    /// a level space.
    static void Continue(bool bContinue, bool bFree, std::int32_t addCount);
    /// Runs Restarting on the global routine core.
    static void Restart();
    /// The restart: the lose-life warning, then the same level again from a fresh copy of its script.
    /// Nothing without a level space or when the warning did not pass; when the new run's stake cannot be
    /// taken an ended level stays as it is, and one still in play closes to the lobby under the notice.
    static Korvane::Enumerator Restarting();
    /// Runs the next-level routine on the global routine core: the level-entry panel of the next level
    /// shows and the level space goes. Nothing on the last level.
    static void NextLevel();
    /// Ends the run: the playing level cleared, the teleports forgotten, then, on the global routine
    /// core, the page "Loading", the level space destroyed, and the page "Lobby".
    static void Close();
    /// Runs Leaving on the global routine core.
    static void Leave();
    /// The player leaving a running level: the lose-life warning, then Close once it passed. Nothing
    /// without a level space.
    static Korvane::Enumerator Leaving();
    /// The level after the level space's own numbered level; none without one or on the last level.
    static std::shared_ptr<LevelScriptOrdered> GetNextLevel();
    /// Whether GetNextLevel gives one.
    static bool HasNextLevel();
    /// The number of the level space's numbered level; 0 without a level space or a numbered level.
    static std::int32_t GetCurrentLevelNumber();
    /// The number of the numbered level script of a level space's context; 0 without a context, a
    /// script, or when the script is not a numbered level.
    static std::int32_t LevelNumberOf(const std::shared_ptr<Korvane::ContentManager::LiveContext>& spaceContext);
    /// The lose-life warning: calls back whether the player went on (always, without a locked life).
    static Korvane::Enumerator LoseLifeWarrning(std::function<void(bool)> callback);
    /// The one level space, or none.
    static std::shared_ptr<PuzzleSpace> Current();

    /// Starts the launch on the space's own routine core and ends at once.
    Korvane::Enumerator Complete() override;
    /// The launch: the loading page, the camera, the whole script, the script's extensions and its
    /// node graph.
    Korvane::Enumerator Launch();
    /// The level run's entities of the script: its pipeline, event hub and extensions, and the colours
    /// of its world.
    void OnLaunch(const std::shared_ptr<LevelScriptBase>& script);
    /// Destroys the space, then ends the run for its script's nodes, however the run ended: left, closed,
    /// restarted, or still in play when the game ends.
    void Destroy() override;

private:
    static Korvane::Enumerator NextLevelLogic();
    static Korvane::Enumerator Closing();
};

/// Registers the level space.
void RegisterSpaceTypes();

} // namespace KMatchThree::Core
