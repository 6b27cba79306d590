#include "game/screens/map/MapScreen.h"

#include "engine/platform/Debug.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectReference.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/events/EventSystem.h"
#include "framework/core/behaviours/MarkedBehaviours.h"
#include "framework/core/behaviours/ObjectTag.h"
#include "framework/ui/pages/Page.h"
#include "game/meta/map/LevelMapSpace.h"

namespace KMatchThree {

const std::vector<std::string>& MapScreen::PanelTemplates() {
    static const std::vector<std::string> panels = {"MapPanel", "LoadingPanel", "ReadyLevelPanel"};
    return panels;
}

MapScreen::MapScreen() {
    Engine::SortingLayer::Add("Hud");
    interfaceRoot = Engine::GameObject::CreateWithRectTransform("MapInterface");
    objects.push_back(interfaceRoot);
    const auto canvas = interfaceRoot->AddComponent<Engine::Canvas>();
    canvas->SetReferenceResolution({1080, 1920});
    canvas->SetMatchWidthOrHeight(0.5f);
    canvas->SetSortingLayerName("Hud");
    if (!Engine::UI::EventSystem::current()) {
        const auto events = Engine::GameObject::Create("EventSystem");
        events->AddComponent<Engine::UI::EventSystem>();
        objects.push_back(events);
    }
    for (const auto& name : PanelTemplates())
        if (!Engine::Templates::Instantiate(name, interfaceRoot->transform()))
            Engine::Debug::LogError("The map's panel " + name + " has no template");
    // Made after the launch registered the scene: what it would have registered joins now.
    for (const auto& tag : interfaceRoot->GetComponentsInChildren<Korvane::Utilities::ObjectTag>(true)) tag->Add();
    Korvane::RegisterMarkedBehaviours({interfaceRoot});
    Korvane::UI::Page::RegisterPanels();
    Core::LevelMapShowButton::Show(Core::LevelMapShowButton::nightCity);
}

MapScreen::~MapScreen() {
    Korvane::Spaces::Space::KillAll<Core::LevelMapSpace>();
    for (const auto& object : objects)
        if (object) Engine::GameObject::Destroy(object);
}

std::shared_ptr<Engine::GameObject> MapScreen::Part(const std::string& path) const {
    return interfaceRoot ? Engine::ObjectReference::Find(*interfaceRoot, path) : nullptr;
}

} // namespace KMatchThree
