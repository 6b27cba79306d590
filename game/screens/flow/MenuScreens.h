#pragma once

#include "game/screens/parts/ScreenCanvas.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace KMatchThree {

class LevelScreen;

/// The game's screens around the levels, on one interface canvas: the first page, the title, the lobby
/// with its pass box, the episode list, the map's page, the pass page with its popups and the settings
/// popup, with a level screen that shows whichever level they start (its canvas holds the entry panel
/// and the reward popups, drawn over these screens). Opening it shows the page "Launcher", from which the first page
/// goes on to the title.
class MenuScreens {
public:
    /// Builds the panels from their templates and the level screen beside them.
    MenuScreens();
    ~MenuScreens();
    MenuScreens(const MenuScreens&) = delete;
    MenuScreens& operator=(const MenuScreens&) = delete;

    /// The panels' templates, in drawing order: the pages, then the popups over them.
    static const std::vector<std::string>& PanelTemplates();
    /// Parts made inside a panel: the place below the interface's root, then the template.
    static const std::vector<std::pair<std::string, std::string>>& PartTemplates();
    /// Shows the page "Launcher".
    void Open();
    /// The object of the interface at a path below its root ("LobbyPanel/StartLevel"); none when there is none.
    std::shared_ptr<Engine::GameObject> Part(const std::string& path) const;

private:
    Screens::ScreenCanvas screen;
    std::unique_ptr<LevelScreen> levels;
    std::uint64_t pageShown = 0;
};

} // namespace KMatchThree
