/*
 * Holds the application's settings and run state in one process-wide object that the static
 * methods read and write. Most setters just store a value; SetFocused and Quit also raise a
 * signal, and only when the state really changes. Quit sets a flag and notifies but stops nothing
 * itself, so the code that runs the frames has to look at isQuitting. OpenURL filters an address,
 * records it and passes it to SDL when there is a window.
 */
#include "engine/platform/Application.h"

#include "engine/display/Display.h"
#include "engine/platform/Debug.h"

#include <SDL.h>

#include <algorithm>

namespace Engine {
namespace {

struct ApplicationState {
    int targetFrameRate = -1;
    int vSyncCount = 0;
    bool focused = true;
    bool mobile = false;
    bool quitting = false;
    Signal<bool> onFocusChanged;
    Signal<> onQuit;
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    std::string identifier = "org.kmatchthree.game";
    std::string version = "1.0";
    std::string productName = "KMatchThree";
    std::vector<std::string> openedURLs;
};

// Built on first use, so it is ready even for a caller that runs during static initialisation.
ApplicationState& ApplicationData() {
    static ApplicationState state;
    return state;
}

} // namespace

int Application::targetFrameRate() { return ApplicationData().targetFrameRate; }
void Application::SetTargetFrameRate(int value) { ApplicationData().targetFrameRate = value; }
int Application::vSyncCount() { return ApplicationData().vSyncCount; }
void Application::SetVSyncCount(int value) { ApplicationData().vSyncCount = value < 0 ? 0 : (value > 2 ? 2 : value); }
bool Application::isFocused() { return ApplicationData().focused; }

void Application::SetFocused(bool value) {
    ApplicationState& state = ApplicationData();
    // Repeating the current value raises nothing. The new value is stored before the signal, so a
    // handler that asks isFocused sees it.
    if (state.focused == value) return;
    state.focused = value;
    state.onFocusChanged.Raise(value);
}

bool Application::isMobilePlatform() { return ApplicationData().mobile; }
void Application::SetMobilePlatform(bool value) { ApplicationData().mobile = value; }

void Application::Quit() {
    ApplicationState& state = ApplicationData();
    if (state.quitting) return;
    // Set before raising, so a handler that calls Quit again returns at the check above instead of
    // raising onQuit once more.
    state.quitting = true;
    state.onQuit.Raise();
}

bool Application::isQuitting() { return ApplicationData().quitting; }
Signal<bool>& Application::onFocusChanged() { return ApplicationData().onFocusChanged; }
Signal<>& Application::onQuit() { return ApplicationData().onQuit; }
RuntimePlatform Application::platform() { return ApplicationData().platform; }
void Application::SetPlatform(RuntimePlatform value) { ApplicationData().platform = value; }

std::string_view Application::PlatformName(RuntimePlatform value) {
    switch (value) {
    case RuntimePlatform::LinuxEditor:
        return "LinuxEditor";
    case RuntimePlatform::Android:
        return "Android";
    case RuntimePlatform::IPhonePlayer:
        return "IPhonePlayer";
    case RuntimePlatform::LinuxPlayer:
        break;
    }
    // Also the answer for a number outside the enum.
    return "LinuxPlayer";
}

// The reference is to the live string, so a later SetIdentifier or Reset changes what its holder
// sees.
const std::string& Application::identifier() { return ApplicationData().identifier; }
void Application::SetIdentifier(std::string value) { ApplicationData().identifier = std::move(value); }
const std::string& Application::version() { return ApplicationData().version; }
void Application::SetVersion(std::string value) { ApplicationData().version = std::move(value); }
const std::string& Application::productName() { return ApplicationData().productName; }
void Application::SetProductName(std::string value) { ApplicationData().productName = std::move(value); }

bool Application::OpenURL(std::string_view url) {
    const bool control = std::any_of(url.begin(), url.end(), [](char c) {
        // Where char is signed, UTF-8 bytes of 0x80 and up are negative and would count as below
        // 0x20; as unsigned, 0xC3 is 195 and passes.
        const auto code = static_cast<unsigned char>(c);
        return code < 0x20 || code == 0x7f;
    });
    if (url.empty() || control) {
        Debug::LogWarning("Application.OpenURL: refused an empty address or one with control characters");
        return false;
    }
    std::string address(url);
    // Recorded before the opener is tried, so when SDL_OpenURL fails the address stays in the list
    // and the result is still true, with a warning logged.
    ApplicationData().openedURLs.push_back(address);
    // SDL hands the address to the desktop's opener as one argument of a spawned process; a
    // headless run has no desktop to show it on.
    if (Display::isWindowed() && SDL_OpenURL(address.c_str()) != 0)
        Debug::LogWarning(std::string("Application.OpenURL: ") + SDL_GetError());
    return true;
}

const std::vector<std::string>& Application::openedURLs() { return ApplicationData().openedURLs; }

// Assigns over the same object, so references handed out earlier stay valid but show the defaults.
void Application::Reset() { ApplicationData() = ApplicationState{}; }

} // namespace Engine
