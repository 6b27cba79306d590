#pragma once

#include "engine/platform/Signal.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The platforms the game knows how to behave on; tests choose one to take the mobile paths.
enum class RuntimePlatform { LinuxPlayer = 0, LinuxEditor = 1, Android = 2, IPhonePlayer = 3 };

/// The running application: frame rate, focus, platform and quitting.
class Application {
public:
    /// Frames per second the frame loop aims for (-1: the platform's default, 60).
    static int targetFrameRate();
    static void SetTargetFrameRate(int value);
    /// How many display refreshes each frame waits for (0 none, 1 or 2); 0 by default.
    static int vSyncCount();
    /// Sets the refresh count, clamped into 0..2.
    static void SetVSyncCount(int value);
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
    /// The platform the game runs on: LinuxPlayer unless set.
    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform value);
    /// The platform's name ("LinuxPlayer", "LinuxEditor", "Android", "IPhonePlayer").
    static std::string_view PlatformName(RuntimePlatform value);
    /// True inside the development editor.
    static bool isEditor() { return platform() == RuntimePlatform::LinuxEditor; }
    /// The application identifier ("org.kmatchthree.game" unless set).
    static const std::string& identifier();
    static void SetIdentifier(std::string value);
    /// The application version ("1.0" unless set).
    static const std::string& version();
    static void SetVersion(std::string value);
    /// The product name ("KMatchThree" unless set).
    static const std::string& productName();
    static void SetProductName(std::string value);
    /// Hands a web or mail address to the desktop's opener (never through a shell); headless runs
    /// only record it. False for an empty address or one with control characters, which is not opened.
    static bool OpenURL(std::string_view url);
    /// Every address OpenURL accepted, in order.
    static const std::vector<std::string>& openedURLs();
    /// Back to a fresh run (for tests).
    static void Reset();
};

} // namespace Engine
