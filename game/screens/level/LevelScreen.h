#pragma once

#include "game/autoplay/launch/LevelLaunch.h"
#include "game/levelscripts/binder/GameBinder.h"
#include "game/screens/level/BoardSketch.h"
#include "game/screens/level/BoardStill.h"
#include "game/screens/level/ChosenChips.h"
#include "game/screens/parts/ScreenCanvas.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Canvas;
class GameObject;
} // namespace Engine

namespace KMatchThree::Core {
class BoardMarks;
} // namespace KMatchThree::Core

namespace KMatchThree {

/// A level on the screen for a person: the level run's pages (loading, the board under its head-up
/// display of goals, moves and score gauge, the goal card, the continue offer, the level-clear panel
/// and the entry panel, which a lost level turns into its fail popup), made from their templates on
/// one interface canvas in front of the level's camera. The end panels go on to the next level or
/// retry; the screen shows whichever run is current. The mouse plays: drag a chip onto a neighbour to
/// swap them.
class LevelScreen {
public:
    /// Builds the pages' panels and opens the level's run.
    LevelScreen(std::shared_ptr<Core::LevelScriptBase> script, bool fast);
    /// Builds the pages' panels over whichever level run is current, opened and played by someone
    /// else (a bot): the screen shows it as a window would, and leaves its buttons and its continue
    /// offer to that player.
    LevelScreen();
    ~LevelScreen();
    LevelScreen(const LevelScreen&) = delete;
    LevelScreen& operator=(const LevelScreen&) = delete;

    /// The top bar's title, the level's number in place of "{0}".
    static constexpr const char* levelTitleKey = "Screens/Field/levelValue";
    /// Where the language file keeps each play mode's line on how to play, by the mode's ID.
    static constexpr const char* hintKeyFolder = "Levels/Hints/";
    /// Where the language file keeps each shipped level's name, by the level's ID.
    static constexpr const char* nameKeyFolder = "Levels/Names/";

    /// The ID of the level after this one in the catalogue's order; none after the last.
    static std::optional<std::string> NextLevelID(const std::string& id);
    /// The panels a level run's pages show, by template name.
    static const std::vector<std::string>& PanelTemplates();
    /// The object of the interface at a path below its root ("FieldPanel/TopBar/Title"); none
    /// when there is none.
    std::shared_ptr<Engine::GameObject> Part(const std::string& path) const;
    /// How many chips glow as chosen by the finger now.
    std::size_t ChosenCount() const { return chosen.Count(); }

private:
    void BuildInterface();
    void Open(std::shared_ptr<Core::LevelScriptBase> script);
    void Close();
    void Update();
    void WatchLaterRuns();
    void Go(bool next);
    void KeepTheBoardInSight();
    void HideTheGuideUnderPopups() const;
    void ShowBackground();
    void Follow();
    void FollowScript();
    void Describe();
    void SetText(const std::string& path, const std::string& text) const;

    bool fast = false;
    /// The screen shows the current run rather than one it opened.
    bool following = false;
    Autoplay::OpenLevel level;
    std::uint64_t updateToken = 0;
    Screens::ScreenCanvas screen;
    std::unique_ptr<BoardSketch> sketch;
    BoardStill still;
    ChosenChips chosen;
    /// The generators' spouts and the falling arrows of the board shown.
    std::unique_ptr<Core::BoardMarks> marks;
    std::string shownPage;
    /// The run whose space was given its background.
    std::weak_ptr<Korvane::Spaces::Space> backgroundShown;
    /// Alive as long as the screen: the watch over later runs ends with it.
    std::shared_ptr<bool> watching = std::make_shared<bool>(true);
    /// A restart (false) or the next level (true) asked for by a button, run on the next update.
    std::optional<bool> pendingMove;
    /// The level actions before this screen took them over, given back when it goes.
    Core::GameBinder::LevelActions previousActions;
};

} // namespace KMatchThree
