/*
 * Keeps the application-wide settings, flags and signals in a single static state that the static
 * methods read and change. Focus changes and the quit request update that state first and then
 * raise their signal.
 */
#include "engine/Application.h"

namespace Engine {
namespace {

struct ApplicationState {
    int targetFrameRate = -1;
    bool focused = true;
    bool mobile = false;
    bool quitting = false;
    Signal<bool> onFocusChanged;
    Signal<> onQuit;
};

// Created on first call, so code that runs during static initialization can use it too.
ApplicationState& ApplicationData() {
    static ApplicationState state;
    return state;
}

} // namespace

int Application::targetFrameRate() { return ApplicationData().targetFrameRate; }
void Application::SetTargetFrameRate(int value) { ApplicationData().targetFrameRate = value; }
bool Application::isFocused() { return ApplicationData().focused; }

void Application::SetFocused(bool value) {
    ApplicationState& state = ApplicationData();
    if (state.focused == value) return;
    // Stored before the signal goes out, so a handler that asks isFocused sees the new value.
    state.focused = value;
    state.onFocusChanged.Raise(value);
}

bool Application::isMobilePlatform() { return ApplicationData().mobile; }
void Application::SetMobilePlatform(bool value) { ApplicationData().mobile = value; }

void Application::Quit() {
    ApplicationState& state = ApplicationData();
    if (state.quitting) return;
    // Set before raising, so a handler that calls Quit again returns at the check above.
    state.quitting = true;
    state.onQuit.Raise();
}

bool Application::isQuitting() { return ApplicationData().quitting; }
Signal<bool>& Application::onFocusChanged() { return ApplicationData().onFocusChanged; }
Signal<>& Application::onQuit() { return ApplicationData().onQuit; }
// The signals are replaced along with the flags, so earlier subscriptions end, and Quit can raise
// once more.
void Application::Reset() { ApplicationData() = ApplicationState{}; }

} // namespace Engine
