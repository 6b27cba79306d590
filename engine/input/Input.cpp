#include "engine/input/Input.h"

#include "engine/loop/PlayerLoop.h"
#include "engine/platform/Guarded.h"

#include <algorithm>
#include <array>
#include <variant>

namespace Engine {
namespace {

constexpr int buttonCount = 3;
constexpr std::size_t keyCount = static_cast<std::size_t>(KeyCode::F12) + 1;

struct TouchEvent {
    int fingerId;
    TouchPhase phase;
    Vector2 position;
};
struct MouseMove {
    Vector2 position;
};
struct MouseButton {
    int button;
    bool down;
};
struct Scroll {
    Vector2 delta;
};
struct Key {
    KeyCode key;
    bool down;
};
struct Text {
    std::string text;
};
using InputEvent = std::variant<TouchEvent, MouseMove, MouseButton, Scroll, Key, Text>;

struct InputState {
    std::vector<std::pair<int, std::function<void()>>> sources;
    int nextSource = 1;
    std::vector<InputEvent> queue;
    std::vector<Touch> touches;
    // The frame's phases in the order they happened, and the same grouped by finger.
    std::vector<Touch> steps;
    std::vector<Touch> phases;
    Vector2 mouse;
    std::array<bool, buttonCount> held{}, pressed{}, released{};
    std::array<bool, keyCount> keysHeld{}, keysPressed{}, keysReleased{};
    Vector2 scroll;
    std::string text;
    bool textInput = false;
    // Held buttons and keys, so that a frame can tell it is idle without reading every flag.
    int buttonsHeld = 0;
    int keysHeldCount = 0;
    // The last frame applied no event and left no finger: every per-frame flag and list is clear, and a
    // frame without events or sources has nothing to reset.
    bool settled = false;
    bool idle = false;
    // The events being applied; kept between frames so that a frame with events allocates nothing.
    std::vector<InputEvent> applying;
};

InputState& State() {
    static InputState state;
    return state;
}

bool IsEnd(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

// A new phase of a finger starts a step of its own when it begins the finger, or ends a finger that
// began in this same frame; any other event joins the finger's latest step of the frame.
void RecordStep(InputState& state, const TouchEvent& event, Vector2 from) {
    const auto latest = std::find_if(state.steps.rbegin(), state.steps.rend(),
                                     [&](const Touch& step) { return step.fingerId == event.fingerId; });
    const bool joins = latest != state.steps.rend() && event.phase != TouchPhase::Began && !IsEnd(latest->phase) &&
                       !(IsEnd(event.phase) && latest->phase == TouchPhase::Began);
    if (!joins) {
        state.steps.push_back({event.fingerId, event.position, event.position - from, event.phase});
        return;
    }
    latest->deltaPosition += event.position - latest->position;
    latest->position = event.position;
    if (latest->phase != TouchPhase::Began || IsEnd(event.phase)) latest->phase = event.phase;
}

void ApplyTouch(InputState& state, const TouchEvent& event) {
    auto touch = std::find_if(state.touches.begin(), state.touches.end(),
                              [&](const Touch& known) { return known.fingerId == event.fingerId; });
    if (event.phase == TouchPhase::Began) {
        RecordStep(state, event, event.position);
        if (touch != state.touches.end()) state.touches.erase(touch);
        state.touches.push_back({event.fingerId, event.position, {}, TouchPhase::Began});
        return;
    }
    if (touch == state.touches.end()) return;
    RecordStep(state, event, touch->position);
    touch->deltaPosition += event.position - touch->position;
    touch->position = event.position;
    // A finger that went down this frame reports Began until the next frame, wherever it moved.
    if (touch->phase == TouchPhase::Began && event.phase != TouchPhase::Ended && event.phase != TouchPhase::Canceled)
        return;
    touch->phase = event.phase;
}

/// Sets one button's or key's held flag, marking a press or a release when it changes, and keeps the
/// count of those held, which tells an idle frame.
template <std::size_t count>
void Hold(std::array<bool, count>& held, std::array<bool, count>& pressed, std::array<bool, count>& released,
          int& heldCount, std::size_t index, bool down) {
    if (down && !held[index]) {
        pressed[index] = true;
        ++heldCount;
    }
    if (!down && held[index]) {
        released[index] = true;
        --heldCount;
    }
    held[index] = down;
}

struct Applier {
    InputState& state;
    void operator()(const TouchEvent& event) const { ApplyTouch(state, event); }
    void operator()(const MouseMove& event) const { state.mouse = event.position; }
    void operator()(const MouseButton& event) const {
        if (event.button < 0 || event.button >= buttonCount) return;
        Hold(state.held, state.pressed, state.released, state.buttonsHeld, static_cast<std::size_t>(event.button),
             event.down);
    }
    void operator()(const Scroll& event) const { state.scroll += event.delta; }
    void operator()(const Text& event) const { state.text += event.text; }
    void operator()(const Key& event) const {
        const auto index = static_cast<std::size_t>(event.key);
        if (index >= keyCount) return;
        Hold(state.keysHeld, state.keysPressed, state.keysReleased, state.keysHeldCount, index, event.down);
    }
};

void BeginFrame() {
    InputState& state = State();
    // Most frames of a headless run have no input at all: nothing to apply and nothing left to clear.
    if (state.settled && state.queue.empty() && state.sources.empty()) return;
    if (!state.sources.empty()) {
        const auto sources = state.sources;
        for (const auto& source : sources) Guarded(source.second);
    }
    std::erase_if(state.touches, [](const Touch& touch) {
        return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    });
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
    state.pressed = {};
    state.released = {};
    state.keysPressed = {};
    state.keysReleased = {};
    state.scroll = {};
    state.text.clear();
    std::vector<InputEvent>& events = state.applying;
    events.swap(state.queue);
    state.queue.clear();
    state.steps.clear();
    for (const InputEvent& event : events) std::visit(Applier{state}, event);
    const bool applied = !events.empty();
    events.clear();
    state.phases.clear();
    for (const Touch& touch : state.touches) {
        const auto before = state.phases.size();
        for (const Touch& step : state.steps)
            if (step.fingerId == touch.fingerId) state.phases.push_back(step);
        if (state.phases.size() == before) state.phases.push_back(touch);
    }
    state.settled = !applied && state.touches.empty();
    state.idle = state.settled && state.buttonsHeld == 0 && state.keysHeldCount == 0;
}

void EnsureHooked() {
    static const bool hooked = [] {
        PlayerLoop::AddSystem(PlayerLoopPhase::EarlyUpdate, BeginFrame);
        return true;
    }();
    (void)hooked;
}

void Queue(InputEvent event) {
    EnsureHooked();
    State().queue.push_back(event);
}

bool Flag(const std::array<bool, buttonCount>& flags, int button) {
    return button >= 0 && button < buttonCount && flags[static_cast<std::size_t>(button)];
}

bool KeyFlag(const std::array<bool, keyCount>& flags, KeyCode key) {
    const auto index = static_cast<std::size_t>(key);
    return index < keyCount && flags[index];
}

} // namespace

int Input::touchCount() { return static_cast<int>(State().touches.size()); }

Touch Input::GetTouch(int index) {
    const auto& touches = State().touches;
    if (index < 0 || index >= static_cast<int>(touches.size())) return {};
    return touches[static_cast<std::size_t>(index)];
}

const std::vector<Touch>& Input::touches() { return State().touches; }
const std::vector<Touch>& Input::touchPhases() { return State().phases; }
Vector3 Input::mousePosition() { return {State().mouse.x, State().mouse.y, 0}; }
bool Input::GetMouseButton(int button) { return Flag(State().held, button); }
bool Input::GetMouseButtonDown(int button) { return Flag(State().pressed, button); }
bool Input::GetMouseButtonUp(int button) { return Flag(State().released, button); }
Vector2 Input::mouseScrollDelta() { return State().scroll; }
bool Input::GetKey(KeyCode key) { return KeyFlag(State().keysHeld, key); }
bool Input::GetKeyDown(KeyCode key) { return KeyFlag(State().keysPressed, key); }
bool Input::GetKeyUp(KeyCode key) { return KeyFlag(State().keysReleased, key); }
bool Input::IsIdle() {
    // Events queued since the frame began take effect only in the next frame, so they leave it idle.
    return State().idle;
}

void Input::InjectTouch(int fingerId, TouchPhase phase, Vector2 position) {
    Queue(TouchEvent{fingerId, phase, position});
}
void Input::InjectMouseMove(Vector2 position) { Queue(MouseMove{position}); }
void Input::InjectMouseButton(int button, bool down) { Queue(MouseButton{button, down}); }
void Input::InjectScroll(Vector2 delta) { Queue(Scroll{delta}); }
void Input::InjectKey(KeyCode key, bool down) { Queue(Key{key, down}); }
void Input::InjectText(std::string text) { Queue(Text{std::move(text)}); }
const std::string& Input::inputString() { return State().text; }
bool Input::textInputActive() { return State().textInput; }
void Input::SetTextInputActive(bool value) { State().textInput = value; }

int Input::AddEventSource(std::function<void()> source) {
    EnsureHooked();
    InputState& state = State();
    const int token = state.nextSource++;
    state.sources.emplace_back(token, std::move(source));
    return token;
}

void Input::RemoveEventSource(int token) {
    std::erase_if(State().sources, [token](const auto& source) { return source.first == token; });
}

void Input::Reset() {
    // Sources belong to live backends (a window); a reset of the input state keeps them.
    auto sources = std::move(State().sources);
    const int next = State().nextSource;
    State() = InputState{};
    State().sources = std::move(sources);
    State().nextSource = next;
}

} // namespace Engine
