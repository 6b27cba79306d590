#pragma once

#include "app/BoardSketch.h"
#include "game/autoplay/launch/LevelLaunch.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
class TextRenderer;
} // namespace Engine

namespace KMatchThree {

/// A level on the screen for a person: the board under a head-up display of the goals, the moves
/// left, the score and the stars; at the end a result panel whose buttons restart the level or open
/// the next one of the catalogue. The mouse plays: drag a chip onto a neighbour to swap them.
class LevelScreen {
public:
    /// Opens the level's run and starts following it every frame.
    LevelScreen(std::shared_ptr<Core::LevelScriptBase> script, bool fast);
    ~LevelScreen();
    LevelScreen(const LevelScreen&) = delete;
    LevelScreen& operator=(const LevelScreen&) = delete;

    /// The ID of the level after this one in the catalogue's order; none after the last.
    static std::optional<std::string> NextLevelID(const std::string& id);

private:
    void Open(std::shared_ptr<Core::LevelScriptBase> script);
    void Close();
    void Update();
    void ShowHud();
    void ShowResult(bool won);
    void Click(Engine::Vector2 screen);
    std::shared_ptr<Engine::TextRenderer> Label(const std::string& name, float size);
    void Place(const std::shared_ptr<Engine::TextRenderer>& label, float x, float y, float share) const;

    bool fast;
    Autoplay::OpenLevel level;
    std::uint64_t updateToken = 0;
    std::vector<std::shared_ptr<Engine::GameObject>> objects;
    std::shared_ptr<Engine::TextRenderer> title;
    std::shared_ptr<Engine::TextRenderer> status;
    /// One label per goal, in the goals' order, tinted with the goal's colour.
    std::vector<std::shared_ptr<Engine::TextRenderer>> goals;
    std::shared_ptr<Engine::TextRenderer> result;
    std::shared_ptr<Engine::TextRenderer> buttons;
    std::unique_ptr<BoardSketch> sketch;
    bool resultShown = false;
    bool won = false;
};

} // namespace KMatchThree
