/*
 * Turns a key press or a five-finger tap into a change of the panel's lock, creating the view
 * first if needed. Watch calls Poll once per resume, and Poll compares the touches with the state
 * kept from the previous call.
 */
#include "framework/debugview/panel/DebugPanelOpener.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "framework/debugview/panel/DebugPanelUI.h"

namespace Korvane::DebugTools {
namespace {

struct OpenerState {
    bool developerMode = false;
    bool fingersDown = false;
};

OpenerState& State() {
    static OpenerState state;
    return state;
}

} // namespace

void DebugPanelOpener::SetDeveloperMode(bool enabled) { State().developerMode = enabled; }

bool DebugPanelOpener::IsDeveloperMode() { return State().developerMode; }

bool DebugPanelOpener::Poll() {
    OpenerState& state = State();
    if (!state.developerMode) return false;
    // Five fingers count once when the fifth comes down, not every frame they rest.
    const bool fiveFingers = Engine::Input::touchCount() >= 5;
    const bool tapped = fiveFingers && !state.fingersDown;
    // Stored before the early return so that lifting fingers is noticed: counts of 4, 5, 5, 3, 5
    // give taps at the second and last polls.
    state.fingersDown = fiveFingers;
    if (!tapped && !Engine::Input::GetKeyDown(Engine::KeyCode::F12)) return false;
    DebugPanelUI::CreateViewUI();
    const auto view = DebugPanelUI::Instance();
    if (!view) return false;
    view->gameObject()->SetActive(true);
    // Awake leaves a view locked, so the first press unlocks it and the next locks it again.
    view->SetLock(!view->IsLocked());
    return true;
}

Enumerator DebugPanelOpener::Watch() {
    while (true) {
        Poll();
        co_yield nullptr;
    }
}

} // namespace Korvane::DebugTools
