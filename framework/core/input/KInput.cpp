/*
 * Polls registered buttons in a global coroutine and calls their handlers with the key states that
 * fired. The button list and the queue live in one static state: the first added button starts
 * Polling, which runs Poll once per step until the list is empty or a newer generation takes over.
 * While Poll walks the list it is marked busy, and adds, removals and clears asked for by handlers
 * are queued and applied after the walk.
 */
#include "framework/core/input/KInput.h"

#include "engine/platform/Debug.h"
#include "framework/core/routines/GlobalCoroutine.h"

#include <algorithm>
#include <array>
#include <exception>

namespace Korvane::Controls {
namespace {

struct PollingState {
    std::vector<std::shared_ptr<KInput::Button>> buttons;
    std::deque<std::function<void()>> onComplete;
    // Each start makes a new generation; a routine of an older one ends at its next step.
    std::uint64_t generation = 0;
    bool polling = false;
    bool busy = false;
};

PollingState& State() {
    static PollingState state;
    return state;
}

} // namespace

void KInput::AddButton(const std::shared_ptr<Button>& button) {
    PollingState& state = State();
    // Changing the vector during Poll's walk would invalidate its iterators; the lambda's copy of
    // the pointer keeps the button alive until the queue runs.
    if (state.busy) return Defer([button] { AddButton(button); });
    // Refusing null lets Poll and ClearButton dereference entries unchecked; refusing duplicates
    // keeps a handler from firing twice per poll.
    if (!button || std::find(state.buttons.begin(), state.buttons.end(), button) != state.buttons.end()) return;
    state.buttons.push_back(button);
    if (state.polling) return;
    state.polling = true;
    Coroutines::GlobalCoroutine::Run(Polling(++state.generation));
}

void KInput::RemoveButton(const std::shared_ptr<Button>& button) {
    PollingState& state = State();
    if (state.busy) return Defer([button] { RemoveButton(button); });
    const auto found = std::find(state.buttons.begin(), state.buttons.end(), button);
    if (found == state.buttons.end()) return;
    state.buttons.erase(found);
    ForgetWhenEmpty();
}

void KInput::ClearButton(Engine::KeyCode key) {
    PollingState& state = State();
    if (state.busy) return Defer([key] { ClearButton(key); });
    std::erase_if(state.buttons, [key](const auto& button) { return button->key == key; });
    ForgetWhenEmpty();
}

const std::vector<std::shared_ptr<KInput::Button>>& KInput::buttons() { return State().buttons; }

bool KInput::IsPolling() { return State().polling; }

// Gamepad 2 with button index 6 maps to 8 and gives "Joystick2Button8"; gamepad 0 leaves the pad
// number out, and an index outside the table gives an empty name.
std::string KInput::GamepadKeyName(int gamepad, GamepadButton button) {
    // The engine numbers the sticks before select and start.
    static constexpr std::array<int, 10> joystickButtons{0, 1, 2, 3, 4, 5, 8, 9, 6, 7};
    const auto index = static_cast<std::int32_t>(button);
    if (index < 0 || index >= static_cast<std::int32_t>(joystickButtons.size())) return {};
    const int pad = std::clamp(gamepad, 0, 8);
    const int number = std::clamp(joystickButtons[static_cast<std::size_t>(index)], 0, 19);
    return "Joystick" + (pad == 0 ? std::string() : std::to_string(pad)) + "Button" + std::to_string(number);
}

void KInput::Reset() {
    PollingState& state = State();
    state.buttons.clear();
    state.onComplete.clear();
    state.polling = false;
    state.busy = false;
    ++state.generation;
}

Enumerator KInput::Polling(std::uint64_t generation) {
    // The generation matters when the last button is removed and another added before this routine
    // resumes: polling is true again, and without the check two routines would poll side by side.
    while (State().polling && State().generation == generation) {
        Poll();
        co_yield nullptr;
    }
}

void KInput::Poll() {
    PollingState& state = State();
    state.busy = true;
    for (const auto& button : state.buttons) {
        if (!button->enabled || !button->onClick || button->key == Engine::KeyCode::None) continue;
        ButtonState fired = ButtonState::None;
        if (HasFlag(button->state, ButtonState::Down) && Engine::Input::GetKeyDown(button->key))
            fired = fired | ButtonState::Down;
        if (HasFlag(button->state, ButtonState::Hold) && Engine::Input::GetKey(button->key))
            fired = fired | ButtonState::Hold;
        if (HasFlag(button->state, ButtonState::Up) && Engine::Input::GetKeyUp(button->key))
            fired = fired | ButtonState::Up;
        if (fired == ButtonState::None) continue;
        // An exception escaping here would skip the reset of busy, after which adds and removals
        // would only queue up.
        try {
            button->onClick(fired);
        } catch (...) {
            Engine::Debug::LogException(std::current_exception());
        }
    }
    // Cleared before the queue runs, otherwise each queued action would defer itself again and the
    // loop below would never end.
    state.busy = false;
    while (!state.onComplete.empty()) {
        const auto action = std::move(state.onComplete.front());
        state.onComplete.pop_front();
        action();
    }
}

void KInput::Defer(std::function<void()> action) { State().onComplete.push_back(std::move(action)); }

void KInput::ForgetWhenEmpty() {
    if (State().buttons.empty()) State().polling = false;
}

} // namespace Korvane::Controls
