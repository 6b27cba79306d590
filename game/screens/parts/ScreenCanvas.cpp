/*
 * Assembles one screen at run time: a root with a canvas, then the panels, the parts placed inside
 * them and an optional extension. Registration comes last because it works on whatever is below
 * the root by then. The struct has no cleanup of its own, so its holder ends the screen with
 * Destroy.
 */
#include "game/screens/parts/ScreenCanvas.h"

#include "engine/platform/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectReference.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/events/EventSystem.h"
#include "framework/core/behaviours/MarkedBehaviours.h"
#include "framework/core/behaviours/ObjectTag.h"
#include "framework/ui/pages/Page.h"

namespace KMatchThree::Screens {

ScreenCanvas ScreenCanvas::Build(const std::string& name, const std::vector<std::string>& panels, const Parts& parts,
                                 const std::string& sortingLayer, const Extension& extend) {
    ScreenCanvas screen;
    screen.root = Engine::GameObject::CreateWithRectTransform(name);
    screen.canvas = screen.root->AddComponent<Engine::Canvas>();
    screen.canvas->SetReferenceResolution({1080, 1920});
    screen.canvas->SetMatchWidthOrHeight(0.5f);
    if (!sortingLayer.empty()) screen.canvas->SetSortingLayerName(sortingLayer);
    // Only an event system made here is kept in events, so Destroy leaves alone one that the scene
    // already had.
    if (!Engine::UI::EventSystem::current()) {
        screen.events = Engine::GameObject::Create("EventSystem");
        screen.events->AddComponent<Engine::UI::EventSystem>();
    }
    for (const auto& panel : panels)
        if (!Engine::Templates::Instantiate(panel, screen.root->transform()))
            Engine::Debug::LogError("The panel " + panel + " of " + name + " has no template");
    // Runs after the panels because a slot is a path that may lead into one of them.
    for (const auto& [slot, part] : parts) {
        const auto parent = screen.Part(slot);
        if (!parent || !Engine::Templates::Instantiate(part, parent->transform()))
            Engine::Debug::LogError("The part " + part + " of " + name + " has no template or no place " + slot);
    }
    if (extend) extend(screen);
    // Made after the launch registered the scene: what it would have registered joins now.
    for (const auto& tag : screen.root->GetComponentsInChildren<Korvane::Utilities::ObjectTag>(true)) tag->Add();
    Korvane::RegisterMarkedBehaviours({screen.root});
    Korvane::UI::Page::RegisterPanels();
    return screen;
}

std::shared_ptr<Engine::GameObject> ScreenCanvas::Part(const std::string& path) const {
    return root ? Engine::ObjectReference::Find(*root, path) : nullptr;
}

void ScreenCanvas::Destroy() {
    if (root) Engine::GameObject::Destroy(root);
    if (events) Engine::GameObject::Destroy(events);
    // Cleared so that a second call does nothing and Part returns null from now on.
    root.reset();
    events.reset();
    canvas.reset();
}

} // namespace KMatchThree::Screens
