/*
 * Builds the map's interface canvas and shows the map on it for the object's lifetime; destruction
 * kills the map spaces, then destroys the canvas.
 */
#include "game/screens/map/MapScreen.h"

#include "engine/render/SortingLayer.h"
#include "game/meta/map/LevelMapSpace.h"

namespace KMatchThree {

const std::vector<std::string>& MapScreen::PanelTemplates() {
    static const std::vector<std::string> panels = {"MapPanel", "LoadingPanel", "ReadyLevelPanel"};
    return panels;
}

MapScreen::MapScreen() {
    // The layer is added first because the canvas is built on it by name.
    Engine::SortingLayer::Add("Hud");
    screen = Screens::ScreenCanvas::Build("MapInterface", PanelTemplates(), {}, "Hud");
    Core::LevelMapShowButton::Show(Core::LevelMapShowButton::nightCity);
}

MapScreen::~MapScreen() {
    Korvane::Spaces::Space::KillAll<Core::LevelMapSpace>();
    screen.Destroy();
}

std::shared_ptr<Engine::GameObject> MapScreen::Part(const std::string& path) const { return screen.Part(path); }

} // namespace KMatchThree
