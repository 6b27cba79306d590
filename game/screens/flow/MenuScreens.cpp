#include "game/screens/flow/MenuScreens.h"

#include "engine/platform/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectReference.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/events/EventSystem.h"
#include "framework/core/behaviours/MarkedBehaviours.h"
#include "framework/core/behaviours/ObjectTag.h"
#include "framework/ui/pages/Page.h"
#include "game/autoplay/launch/LevelLaunch.h"
#include "game/levelscripts/binder/GameBinder.h"
#include "game/levelscripts/space/PuzzleSpace.h"
#include "game/screens/level/LevelScreen.h"

namespace KMatchThree {

const std::vector<std::string>& MenuScreens::PanelTemplates() {
    static const std::vector<std::string> panels = {
        "InitPagePanel",
        "TitlePanel",
        "LobbyPanel",
        "EpisodePanel",
    };
    return panels;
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
    // Made after the launch registered the scene: the panels, their tags and behaviour ids join now.
    for (const auto& tag : interfaceRoot->GetComponentsInChildren<Korvane::Utilities::ObjectTag>(true)) tag->Add();
    Korvane::RegisterMarkedBehaviours({interfaceRoot});
    Korvane::UI::Page::RegisterPanels();
    Autoplay::LevelLaunch::WatchEveryRun();
    levels = std::make_unique<LevelScreen>();
    // The level screen follows the runs these screens start and leaves their result buttons to them:
    // the next level opens its entry panel, a retry starts the level again.
    Core::GameBinder::BindButtons("Next", [] { Core::PuzzleSpace::NextLevel(); });
    Core::GameBinder::BindButtons("Restart", [] { Core::PuzzleSpace::Restart(); });
}

MenuScreens::~MenuScreens() {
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
