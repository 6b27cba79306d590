#pragma once

#include "engine/Signal.h"

namespace Engine {

/// The running application: frame rate, focus, platform and quitting.
class Application {
public:
    /// Frames per second the frame loop aims for (-1: the platform's default, 60).
    static int targetFrameRate();
    static void SetTargetFrameRate(int value);
    /// True while the application has the input focus.
    static bool isFocused();
    /// Sets the focus (the window backend); a change raises onFocusChanged.
    static void SetFocused(bool value);
    /// True on a touch-first platform; headless runs with scripted touches switch it on.
    static bool isMobilePlatform();
    static void SetMobilePlatform(bool value);
    /// Asks the frame loop to end after the current frame; raises onQuit once.
    static void Quit();
    /// True once Quit was asked for.
    static bool isQuitting();
    /// Raised when the focus changes.
    static Signal<bool>& onFocusChanged();
    /// Raised once when the application is asked to quit.
    static Signal<>& onQuit();
    /// Back to a fresh run (for tests).
    static void Reset();
};

} // namespace Engine
