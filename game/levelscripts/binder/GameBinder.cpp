/*
 * Connects buttons to actions through their behaviour ids, and drives the processing overlay.
 * Requests made before Launch are stored as closures and replayed by it; later ones go straight to
 * the buttons that exist at that moment. Readiness, the stored requests and the overlay's state
 * live in one shared state object, and the launch's unload makes requests wait again.
 */
#include "game/levelscripts/binder/GameBinder.h"

#include "game/levelscripts/space/PuzzleSpace.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/behaviours/Behaviour.h"
#include "framework/core/behaviours/ObjectTag.h"
#include "framework/core/launch/OnLaunchAttribute.h"
#include "framework/ui/buttons/Button.h"
#include "framework/ui/pages/Page.h"
#include "framework/ui/popups/PopupPage.h"

#include <vector>

namespace KMatchThree::Core {

namespace {

struct BinderState {
    std::vector<std::function<void()>> onInitialize;
    bool isInitialize = false;
    bool processing = false;
    std::weak_ptr<Engine::GameObject> processingPanel;
};

// Built on first use, so a request made during static initialisation already finds it.
BinderState& State() {
    static BinderState state;
    return state;
}

std::vector<std::shared_ptr<Korvane::Button>> ButtonsOf(const std::string& key) {
    return Korvane::Behaviour::GetAllByID<Korvane::Button>("Bind." + key);
}

// An action left unset is skipped; calling an empty std::function would throw.
void Call(const std::function<void()>& action) {
    if (action) action();
}

} // namespace

GameBinder::LevelActions GameBinder::LevelActions::OfLevelSpace() {
    return {PuzzleSpace::NextLevel, PuzzleSpace::Close, PuzzleSpace::Restart};
}

GameBinder::LevelActions& GameBinder::levelActions() {
    static LevelActions actions = LevelActions::OfLevelSpace();
    return actions;
}

void GameBinder::Launch() {
    auto& state = State();
    // Set before the bindings below, otherwise BindButtons would store them instead of attaching
    // them.
    state.isInitialize = true;
    // The action is looked up at each click, so replacing one in levelActions also affects buttons
    // that are already bound.
    BindButtons("Next", [] { Call(levelActions().next); });
    BindButtons("Close", [] { Call(levelActions().close); });
    BindButtons("Restart", [] { Call(levelActions().restart); });
    BindButtons("Pause", [] {
        if (const auto page = Korvane::UI::Page::Get("Pause")) page->Show();
    });
    BindButtons("Settings", [] {
        if (const auto popup = Korvane::PopupPages::PopupPage::ByID("PausePopup")) popup->Show();
    });
    // The requests are moved out before they run, so each is replayed once; the clear gives the
    // moved-from vector a known empty state.
    auto waiting = std::move(state.onInitialize);
    state.onInitialize.clear();
    for (const auto& request : waiting) request();
    Korvane::Utilities::OnLaunchAttribute::unload().Add([] {
        State().isInitialize = false;
        State().onInitialize.clear();
    });
}

void GameBinder::BindButtons(const std::string& key, std::function<void()> onClick) {
    auto& state = State();
    if (!state.isInitialize) {
        state.onInitialize.push_back([key, onClick] { BindButtons(key, onClick); });
        return;
    }
    for (const auto& button : ButtonsOf(key)) button->onClick.Add(onClick);
}

void GameBinder::SetVisisbleButtons(const std::string& key, bool visible) {
    for (const auto& button : ButtonsOf(key))
        if (const auto owner = button->gameObject()) owner->SetActive(visible);
}

bool GameBinder::Processing() { return State().processing; }

void GameBinder::Processing(bool value) {
    auto& state = State();
    auto panel = state.processingPanel.lock();
    // The shortcut needs a living panel. If Processing(true) found no panel, the value is stored
    // all the same, and a second Processing(true) looks the panel up again and shows it.
    if (panel && state.processing == value) return;
    if (!panel) {
        panel = Korvane::Utilities::ObjectTag::Get("Processing");
        state.processingPanel = panel;
    }
    state.processing = value;
    if (!panel) return;
    panel->SetActive(value);
    if (value) panel->transform()->SetAsLastSibling();
}

bool GameBinder::IsInitialize() { return State().isInitialize; }

void GameBinder::Reset() { State() = BinderState{}; }

void RegisterBinderTypes() {
    // The empty optional means this step hands back no routine.
    Korvane::Utilities::OnLaunchAttribute::Register(-99, "KMatchThree.Core.GameBinder", "Launch", [] {
        GameBinder::Launch();
        return std::optional<Korvane::Enumerator>{};
    });
}

} // namespace KMatchThree::Core
