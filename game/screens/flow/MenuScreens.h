#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Canvas;
class GameObject;
} // namespace Engine

namespace KMatchThree {

class LevelScreen;

/// The game's screens around the levels, on one interface canvas: the first page, the title, the lobby,
/// the episode list and the level-entry panel, with a level screen that shows whichever level they
/// start. Opening it shows the page "Launcher", from which the first page goes on to the title.
class MenuScreens {
public:
    /// Builds the panels from their templates and the level screen beside them.
    MenuScreens();
    ~MenuScreens();
    MenuScreens(const MenuScreens&) = delete;
    MenuScreens& operator=(const MenuScreens&) = delete;

    /// The panels' templates, in drawing order.
    static const std::vector<std::string>& PanelTemplates();
    /// Shows the page "Launcher".
    void Open();
    /// The object of the interface at a path below its root ("LobbyPanel/StartLevel"); none when there is none.
    std::shared_ptr<Engine::GameObject> Part(const std::string& path) const;

private:
    std::shared_ptr<Engine::GameObject> interfaceRoot;
    std::shared_ptr<Engine::GameObject> events;
    std::unique_ptr<LevelScreen> levels;
};

} // namespace KMatchThree
