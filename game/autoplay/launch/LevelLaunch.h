#pragma once

#include "framework/core/spaces/Space.h"

#include <memory>

namespace Engine {
class Camera;
} // namespace Engine

namespace Korvane::Controls {
class TouchControl;
} // namespace Korvane::Controls

namespace KMatchThree {
class Field;
} // namespace KMatchThree

namespace KMatchThree::Core {
class LevelGameplay;
class LevelScriptBase;
} // namespace KMatchThree::Core

namespace KMatchThree::Autoplay {

// TODO(issue-30): the level space PuzzleSpace opens levels, places the board, owns its camera and its
// clickables; this space stands in for it, and LevelLaunch::Open turns into its start.
/// The space of one level run started here.
class LevelRunSpace final : public Korvane::Spaces::Space {
public:
    /// Builds nothing of its own: the level script's graph builds the board.
    Korvane::Enumerator Complete() override { co_return; }
};

/// A level run that has been opened: its space, the script, and what the run adds for input.
struct OpenLevel {
    std::shared_ptr<Korvane::Spaces::Space> space;
    std::shared_ptr<Core::LevelScriptBase> script;
    /// Turns the engine's pointer input into touch stories for the play mode.
    std::shared_ptr<Korvane::Controls::TouchControl> control;
    /// The camera that frames the board and converts finger positions.
    std::shared_ptr<Engine::Camera> camera;
    /// The board once the build node has made it; none before.
    std::shared_ptr<KMatchThree::Field> Board() const;
    /// The play mode of the board; none before the board exists.
    std::shared_ptr<Core::LevelGameplay> Gameplay() const;
};

/// Opens a level run as the level space will: the score pipeline with the script's stars, the
/// script's extensions (the move limit), then the script's graph, whose build node makes the board.
class LevelLaunch {
public:
    /// The pages a level run shows: "Field" while it is played, "LevelContinue" for the continue offer,
    /// "LevelComplete" and "LevelFailed" at its end.
    static const std::vector<std::string>& LevelPages();
    /// Puts plain pages into the page catalogue for those level pages it lacks, so that a level can run
    /// before its screens exist; a catalogue that has them all is left alone.
    static void InstallLevelPages();
    /// Opens the script's run; fast runs the board in the fast-forward simulation (no bodies, clips,
    /// sounds or waits). Every slot of the board joins the space's clickables once built.
    static OpenLevel Open(std::shared_ptr<Core::LevelScriptBase> script, bool fast);
    /// Places the camera over the board so all of it shows, with a margin.
    static void FrameBoard(const OpenLevel& level);
};

} // namespace KMatchThree::Autoplay
