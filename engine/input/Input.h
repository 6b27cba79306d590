#pragma once

#include "engine/math/Vector.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {

/// Phases of a touch, as a finger goes down, moves, rests and lifts.
enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

/// One finger on the screen in the current frame.
struct Touch {
    int fingerId = 0;
    /// Position in screen pixels from the bottom-left.
    Vector2 position;
    /// Movement since the previous frame.
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
    bool operator==(const Touch&) const = default;
};

/// Keys the game and its debug tools read.
enum class KeyCode {
    None,
    Escape,
    Space,
    Return,
    Backspace,
    Tab,
    BackQuote,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    Plus,
    Minus,
    Equals,
    PageUp,
    PageDown,
    Delete,
    Home,
    End,
    F12
};

/// Pointer and key input as of the current frame. Events (from the window, or injected by tests in
/// headless runs) are queued and take effect at the start of the next frame, in order; a touch that
/// ended is reported for one frame and then gone.
class Input {
public:
    /// Number of fingers this frame.
    static int touchCount();
    /// The touch at an index this frame; a default touch outside the range.
    static Touch GetTouch(int index);
    /// Every touch this frame, in the order the fingers went down.
    static const std::vector<Touch>& touches();
    /// Every phase the fingers went through this frame, finger by finger in the order of touches(),
    /// each finger's phases in the order they happened: a finger that went down and up within the
    /// frame appears as Began and then Ended, so a fast tap is not lost. Movement is merged into the
    /// phase it belongs to; a finger without events appears once, as in touches().
    static const std::vector<Touch>& touchPhases();
    /// Mouse position in screen pixels from the bottom-left (z 0).
    static Vector3 mousePosition();
    /// Whether a mouse button (0 left, 1 right, 2 middle) is held.
    static bool GetMouseButton(int button);
    /// Whether the button went down this frame.
    static bool GetMouseButtonDown(int button);
    /// Whether the button went up this frame.
    static bool GetMouseButtonUp(int button);
    /// Wheel movement this frame (y: up is positive).
    static Vector2 mouseScrollDelta();
    /// Whether a key is held.
    static bool GetKey(KeyCode key);
    /// Whether a key went down this frame.
    static bool GetKeyDown(KeyCode key);
    /// Whether a key went up this frame.
    static bool GetKeyUp(KeyCode key);
    /// No finger is down, no button or key is held, and no event came this frame (no press, release,
    /// movement, wheel, key or text): every query above but the mouse position answers "nothing".
    static bool IsIdle();

    /// The text typed this frame (UTF-8; the window's text input while it is on).
    static const std::string& inputString();
    /// Whether text input is wanted (a text field has focus): the window then turns key presses into
    /// text, with the platform's input method.
    static bool textInputActive();
    static void SetTextInputActive(bool value);

    /// Queues a touch event (scripted touches, the window's finger events).
    static void InjectTouch(int fingerId, TouchPhase phase, Vector2 position);
    /// Queues a mouse move to a screen position.
    static void InjectMouseMove(Vector2 position);
    /// Queues a mouse button going down or up.
    static void InjectMouseButton(int button, bool down);
    /// Queues wheel movement.
    static void InjectScroll(Vector2 delta);
    /// Queues a key going down or up.
    static void InjectKey(KeyCode key, bool down);
    /// Queues typed text.
    static void InjectText(std::string text);
    /// Adds a source of events (the window's event pump) that runs at the start of each frame,
    /// just before the queued events take effect; returns its removal token.
    static int AddEventSource(std::function<void()> source);
    /// Removes an event source; an unknown token does nothing.
    static void RemoveEventSource(int token);
    /// Forgets every touch, button, key and queued event (for tests).
    static void Reset();
};

} // namespace Engine
