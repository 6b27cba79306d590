#include "game/screens/flow/MenuScreens.h"

#include "engine/scene/GameObject.h"
#include "framework/core/behaviours/Behaviour.h"
#include "framework/core/spaces/Space.h"
#include "framework/ui/pages/Page.h"
#include "framework/ui/pages/UIPanel.h"
#include "game/autoplay/launch/LevelLaunch.h"
#include "game/levelscripts/binder/GameBinder.h"
#include "game/levelscripts/space/PuzzleSpace.h"
#include "game/meta/map/LevelMapSpace.h"
#include "game/meta/pass/PassData.h"
#include "game/meta/player/PlayerData.h"
#include "game/screens/level/LevelScreen.h"
#include "game/screens/links/ServerLinks.h"
#include "game/screens/lobby/Lobby.h"

#include <algorithm>

namespace KMatchThree {
namespace {

using Korvane::UI::Page;

// A page that leaves the screens behind it as they are (the entry panel) opened when none of them shows, as after a
// won level's next button, whose pages hid them all, would stand on black. It stands on the lobby then, which is
// also where its close button leads; the lobby only stands there, and enters when its own page shows, so its taps
// wait for its events and for the advert its page may bring.
void StandOnTheLobby(const Page& page) {
    bool behind = false, anyShown = false;
    for (const auto& entry : page.panels) {
        if (!entry || entry->mode != Page::Mode::Ignore) continue;
        behind = true;
        const auto panel = entry->panel();
        if (panel && panel->gameObject() && panel->gameObject()->activeSelf()) anyShown = true;
    }
    const auto lobby = Page::Get("Lobby");
    if (!behind || anyShown || !lobby) return;
    for (const auto& shown : Korvane::Behaviour::GetAll<Lobby>()) shown->StandBehind();
    for (const auto& entry : lobby->panels)
        if (entry && entry->mode == Page::Mode::Enable)
            if (const auto panel = entry->panel()) panel->SetVisible(true, true);
}

} // namespace

const std::vector<std::string>& MenuScreens::PanelTemplates() {
    static const std::vector<std::string> panels = {
        "InitPagePanel", "TitlePanel",    "LobbyPanel",    "EpisodePanel",  "MapPanel",
        "StorePage",     "ZirelPassPage", "PassOverPopup", "ZirelMapPopup", "SettingPopup",
    };
    return panels;
}

const std::vector<std::pair<std::string, std::string>>& MenuScreens::PartTemplates() {
    static const std::vector<std::pair<std::string, std::string>> parts = {
        {"LobbyPanel/PassBoxSlot", "PassBox"},
        {"LobbyPanel/LivesSlot", "LifeBar"},
    };
    return parts;
}

MenuScreens::MenuScreens() {
    // The ranking lives in the online services: they add its badge and popups when they are installed.
    screen = Screens::ScreenCanvas::Build(
        "MenuInterface", PanelTemplates(), PartTemplates(), {}, [](const Screens::ScreenCanvas& built) {
            if (const auto& addRanking = Screens::ServerLinks::Installed().addRankingViews)
                addRanking(built.Part("LobbyPanel/LeaderboardSlot"), built.root);
        });
    // The pass page fills itself when the pass data initialises; the title initialises it again later.
    if (const auto pass = Meta::PlayerData::orvantaPassData()) pass->InitPass();
    // The map stays built while the player goes to a level from it and back, but nothing else shows over
    // it: once another page has come in it stops drawing and taking the fingers meant for that page.
    pageShown = Korvane::UI::Page::onShow().Add([](const std::shared_ptr<Korvane::UI::Page>& page) {
        static const std::vector<std::string> overTheMap = {"Map", "LevelSelected", "Loading"};
        if (page && page->ID() == "LevelSelected") StandOnTheLobby(*page);
        if (page && page->ID() == "Lobby")
            for (const auto& lobby : Korvane::Behaviour::GetAll<Lobby>()) lobby->OnLobbyPageShown();
        if (!page || std::find(overTheMap.begin(), overTheMap.end(), page->ID()) != overTheMap.end()) return;
        Korvane::Spaces::Space::Hide<Core::LevelMapSpace>();
    });
    Autoplay::LevelLaunch::WatchEveryRun();
    levels = std::make_unique<LevelScreen>();
    // The level screen follows the runs these screens start and leaves their result buttons to them:
    // the next level opens its entry panel, a retry starts the level again.
    Core::GameBinder::BindButtons("Next", [] { Core::PuzzleSpace::NextLevel(); });
    Core::GameBinder::BindButtons("Restart", [] { Core::PuzzleSpace::Restart(); });
}

MenuScreens::~MenuScreens() {
    Korvane::UI::Page::onShow().Remove(pageShown);
    // The map's levels and buttons hold one another: only killing its space lets them go.
    Korvane::Spaces::Space::KillAll<Core::LevelMapSpace>();
    levels.reset();
    screen.Destroy();
}

void MenuScreens::Open() {
    if (const auto page = Korvane::UI::Page::Get("Launcher")) page->Show();
}

std::shared_ptr<Engine::GameObject> MenuScreens::Part(const std::string& path) const { return screen.Part(path); }

} // namespace KMatchThree
