#include "game/screens/flow/MenuScreens.h"

#include "engine/platform/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectReference.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/events/EventSystem.h"
#include "framework/core/behaviours/MarkedBehaviours.h"
#include "framework/core/behaviours/ObjectTag.h"
#include "framework/core/spaces/Space.h"
#include "framework/ui/pages/Page.h"
#include "game/autoplay/launch/LevelLaunch.h"
#include "game/levelscripts/binder/GameBinder.h"
#include "game/levelscripts/space/PuzzleSpace.h"
#include "game/meta/map/LevelMapSpace.h"
#include "game/meta/pass/PassData.h"
#include "game/meta/player/PlayerData.h"
#include "game/screens/level/LevelScreen.h"
#include "game/screens/links/ServerLinks.h"

#include <algorithm>

namespace KMatchThree {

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
    };
    return parts;
}

MenuScreens::MenuScreens() {
    interfaceRoot = Engine::GameObject::CreateWithRectTransform("MenuInterface");
    const auto canvas = interfaceRoot->AddComponent<Engine::Canvas>();
    canvas->SetReferenceResolution({1080, 1920});
    canvas->SetMatchWidthOrHeight(0.5f);
    if (!Engine::UI::EventSystem::current()) {
        events = Engine::GameObject::Create("EventSystem");
        events->AddComponent<Engine::UI::EventSystem>();
    }
    for (const auto& name : PanelTemplates())
        if (!Engine::Templates::Instantiate(name, interfaceRoot->transform()))
            Engine::Debug::LogError("The screen panel " + name + " has no template");
    for (const auto& [slot, name] : PartTemplates()) {
        const auto parent = Part(slot);
        if (!parent || !Engine::Templates::Instantiate(name, parent->transform()))
            Engine::Debug::LogError("The screen part " + name + " has no template or no place " + slot);
    }
    // The ranking lives in the online services: they add its badge and popups when they are installed.
    if (const auto& addRanking = Screens::ServerLinks::Installed().addRankingViews)
        addRanking(Part("LobbyPanel/LeaderboardSlot"), interfaceRoot);
    // Made after the launch registered the scene: the panels, their tags and behaviour ids join now.
    for (const auto& tag : interfaceRoot->GetComponentsInChildren<Korvane::Utilities::ObjectTag>(true)) tag->Add();
    Korvane::RegisterMarkedBehaviours({interfaceRoot});
    Korvane::UI::Page::RegisterPanels();
    // The pass page fills itself when the pass data initialises; the title initialises it again later.
    if (const auto pass = Meta::PlayerData::orvantaPassData()) pass->InitPass();
    // The map stays built while the player goes to a level from it and back, but nothing else shows over
    // it: once another page has come in it stops drawing and taking the fingers meant for that page.
    pageShown = Korvane::UI::Page::onShow().Add([](const std::shared_ptr<Korvane::UI::Page>& page) {
        static const std::vector<std::string> overTheMap = {"Map", "LevelSelected", "Loading"};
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
    if (interfaceRoot) Engine::GameObject::Destroy(interfaceRoot);
    if (events) Engine::GameObject::Destroy(events);
}

void MenuScreens::Open() {
    if (const auto page = Korvane::UI::Page::Get("Launcher")) page->Show();
}

std::shared_ptr<Engine::GameObject> MenuScreens::Part(const std::string& path) const {
    return interfaceRoot ? Engine::ObjectReference::Find(*interfaceRoot, path) : nullptr;
}

} // namespace KMatchThree
