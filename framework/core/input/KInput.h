#pragma once

#include "engine/input/Input.h"
#include "framework/core/routines/Enumerator.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Controls {

/// The key phases a button listens to.
enum class ButtonState : std::int32_t { None = 0, Down = 2, Hold = 4, Up = 8 };

constexpr ButtonState operator|(ButtonState left, ButtonState right) {
    return static_cast<ButtonState>(static_cast<std::int32_t>(left) | static_cast<std::int32_t>(right));
}
constexpr bool HasFlag(ButtonState value, ButtonState flag) {
    return (static_cast<std::int32_t>(value) & static_cast<std::int32_t>(flag)) != 0;
}

/// The buttons of a gamepad.
enum class GamepadButton : std::int32_t {
    A = 0,
    B = 1,
    X = 2,
    Y = 3,
    LeftBumper = 4,
    RightBumper = 5,
    LeftStick = 6,
    RightStick = 7,
    Select = 8,
    Start = 9
};

/// A polled keyboard button mapper: once per frame, each enabled button whose key went down, is
/// held or went up (as it listens) is told which of these fired.
class KInput {
public:
    /// One mapped key.
    class Button {
    public:
        /// The phases the button listens to.
        ButtonState state = ButtonState::None;
        /// The engine key.
        Engine::KeyCode key = Engine::KeyCode::None;
        /// Told the phases that fired.
        std::function<void(ButtonState)> onClick;
        /// Whether the button is polled.
        bool enabled = true;
    };

    /// Lists a button and starts polling when no polling runs; queued while the list is walked.
    static void AddButton(const std::shared_ptr<Button>& button);
    /// Removes a listed button; polling stops once the list is empty. Queued while the list is walked.
    static void RemoveButton(const std::shared_ptr<Button>& button);
    /// Removes every button of the key; polling stops once the list is empty. Queued while the list is walked.
    static void ClearButton(Engine::KeyCode key);
    /// The listed buttons, in order.
    static const std::vector<std::shared_ptr<Button>>& buttons();
    /// Whether a polling routine is current.
    static bool IsPolling();
    /// The engine's name of a gamepad button's key, "Joystick{0}Button{1}"; empty for a button outside
    /// the gamepad's ten. The engine layer has no gamepad keys, so no name maps to a key yet.
    static std::string GamepadKeyName(int gamepad, GamepadButton button);
    /// Forgets the buttons, the queue and the polling (a fresh process, for tests).
    static void Reset();

private:
    static Enumerator Polling(std::uint64_t generation);
    static void Poll();
    static void Defer(std::function<void()> action);
    static void ForgetWhenEmpty();
};

} // namespace Korvane::Controls
