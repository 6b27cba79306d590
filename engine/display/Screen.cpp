/*
 * Keeps the screen's settings in one shared state, created on first use, which the static methods
 * of Screen read and write. Safe area and orientation are worked out on each call unless they were
 * set explicitly, so they follow the size.
 */
#include "engine/display/Screen.h"

namespace Engine {
namespace {

struct ScreenState {
    int width = 1080;
    int height = 1920;
    float dpi = 96;
    float fixedDpiFactor = 1;
    Rect safeArea;
    bool safeAreaSet = false;
    bool sleepAllowed = true;
    ScreenOrientation orientation = ScreenOrientation::AutoRotation;
    Signal<int, int> onResize;
};

ScreenState& ScreenData() {
    static ScreenState state;
    return state;
}

} // namespace

int Screen::width() { return ScreenData().width; }
int Screen::height() { return ScreenData().height; }
float Screen::dpi() { return ScreenData().dpi; }

Rect Screen::safeArea() {
    const ScreenState& state = ScreenData();
    if (state.safeAreaSet) return state.safeArea;
    return {0, 0, static_cast<float>(state.width), static_cast<float>(state.height)};
}

ScreenOrientation Screen::orientation() {
    const ScreenState& state = ScreenData();
    if (state.orientation != ScreenOrientation::AutoRotation) return state.orientation;
    // A square screen counts as portrait.
    return state.height >= state.width ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}

void Screen::SetOrientation(ScreenOrientation value) { ScreenData().orientation = value; }
bool Screen::sleepAllowed() { return ScreenData().sleepAllowed; }
void Screen::SetSleepAllowed(bool value) { ScreenData().sleepAllowed = value; }

void Screen::SetResolution(int width, int height) {
    ScreenState& state = ScreenData();
    // A size without area is ignored, and repeating the current one raises nothing.
    if (width <= 0 || height <= 0 || (width == state.width && height == state.height)) return;
    state.width = width;
    state.height = height;
    // Raised after both values are stored, so a listener that reads Screen gets the new size.
    state.onResize.Raise(width, height);
}

void Screen::SetDpi(float value) { ScreenData().dpi = value; }

float Screen::fixedDpiFactor() { return ScreenData().fixedDpiFactor; }

void Screen::SetFixedDpiFactor(float value) { ScreenData().fixedDpiFactor = value; }

void Screen::SetSafeArea(Rect area) {
    ScreenState& state = ScreenData();
    // The flag decides, not the stored rectangle: an area with no width or height clears it, and
    // safeArea() returns the whole screen again.
    state.safeAreaSet = area.width > 0 && area.height > 0;
    state.safeArea = area;
}

Signal<int, int>& Screen::onResize() { return ScreenData().onResize; }

// Assigns over the state in place, so references from onResize() stay valid; the size changes
// without a raise.
void Screen::Reset() { ScreenData() = ScreenState{}; }

} // namespace Engine
