#pragma once

#include "game/screens/parts/ScreenCanvas.h"

#include <memory>
#include <string>
#include <vector>

namespace KMatchThree {

/// The level map on the screen for a person: the map's page and the level-entry panel on one
/// interface canvas, then the map "NightCity" shown through its show routine. The lobby opens the
/// map the same way, with LevelMapShowButton::Show("NightCity").
class MapScreen {
public:
    /// The panels the map's pages show, by template name.
    static const std::vector<std::string>& PanelTemplates();

    /// Builds the panels and starts showing the map.
    MapScreen();
    ~MapScreen();
    MapScreen(const MapScreen&) = delete;
    MapScreen& operator=(const MapScreen&) = delete;

    /// The object of the interface at a path below its root; none when there is none.
    std::shared_ptr<Engine::GameObject> Part(const std::string& path) const;

private:
    Screens::ScreenCanvas screen;
};

} // namespace KMatchThree
