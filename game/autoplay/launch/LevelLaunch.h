#pragma once

#include "engine/math/Vector.h"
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

/// A level run that has been opened: its space, the script, and what the run adds for input.
struct OpenLevel {
    std::shared_ptr<Korvane::Spaces::Space> space;
    std::shared_ptr<Core::LevelScriptBase> script;
    /// The touch input of the level space's camera operator, which turns the engine's pointer input
    /// into touch stories for the play mode; none before the space's launch has made it.
    std::shared_ptr<Korvane::Controls::TouchControl> Control() const;
    /// The level space's camera, which shows the board and converts finger positions; none before
    /// the space's launch has made it.
    std::shared_ptr<Engine::Camera> Camera() const;
    /// The board once the build node has made it; none before.
    std::shared_ptr<KMatchThree::Field> Board() const;
    /// The play mode of the board; none before the board exists.
    std::shared_ptr<Core::LevelGameplay> Gameplay() const;

    // The board last found, with the context it was found in: the bot asks every frame, and a walk of the
    // space's items each time cost more than the answer.
    mutable std::weak_ptr<KMatchThree::Field> foundBoard = {};
    mutable std::weak_ptr<Korvane::ContentManager::LiveContext> foundIn = {};
};

/// Opens a level run through the level space's own start (its camera, camera operator, score pipeline,
/// the script's extensions and graph, whose build node makes the board and shows it in its screen area).
class LevelLaunch {
public:
    /// The pages a level run shows: "Field" while it is played, "LevelContinue" for the continue offer,
    /// "LevelComplete" and "LevelFailed" at its end.
    static const std::vector<std::string>& LevelPages();
    /// Puts plain pages into the page catalogue for those level pages it lacks, so that a level can run
    /// before its screens exist; a catalogue that has them all is left alone.
    static void InstallLevelPages();
    /// Opens the script's run; fast runs the board in the fast-forward simulation (no bodies, clips,
    /// sounds or waits). Every slot of the board joins the space's clickables once built. Without a
    /// screen area "FieldRect" on the pages, the board gets one of its own (BoardArea).
    static OpenLevel Open(std::shared_ptr<Core::LevelScriptBase> script, bool fast);
    /// From now on every level run that starts, whoever starts it (the title, the entry panel), gets
    /// what Open gives its own run: an engine camera, a board area and the finger's input.
    static void WatchEveryRun();
    /// The same care for a run that someone else started (the entry panel's play, a retry, the next
    /// level): its boards play in the chosen simulation, have a screen area and take the run's input.
    static void Watch(const std::shared_ptr<Korvane::Spaces::Space>& space, bool fast);
    /// The part of the camera's view that a board stands in when no page gives it a screen area:
    /// the full width less a margin, and the middle of the height, leaving room above for the goals,
    /// moves and score and below for the rest of the interface.
    static Engine::Rect BoardArea(const Engine::Camera& camera);
};

} // namespace KMatchThree::Autoplay
