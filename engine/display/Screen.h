#pragma once

#include "engine/math/Vector.h"
#include "engine/platform/Signal.h"

namespace Engine {

/// Orientations of the screen.
enum class ScreenOrientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5
};

/// The screen the game draws on: its size in pixels, density, safe area and orientation. The
/// window backend keeps it up to date; headless runs and tests set it.
class Screen {
public:
    /// Width in pixels.
    static int width();
    /// Height in pixels.
    static int height();
    /// Dots per inch (96 unless set; 0 or less when the platform does not know it).
    static float dpi();
    /// The part of the screen free of notches and rounded corners, in pixels from the bottom-left.
    static Rect safeArea();
    /// The current orientation: set explicitly, or else portrait when taller than wide.
    static ScreenOrientation orientation();
    /// Asks for an orientation; AutoRotation goes back to following the size.
    static void SetOrientation(ScreenOrientation value);
    /// Whether the screen may dim and sleep while the game runs.
    static bool sleepAllowed();
    static void SetSleepAllowed(bool value);

    /// Sets the size (headless runs, tests, and the window backend after a resize). The safe area
    /// follows the size unless one was set; a change raises onResize.
    static void SetResolution(int width, int height);
    /// Sets the density; 0 or less means unknown.
    static void SetDpi(float value);
    /// The resolution-scaling factor of fixed-DPI rendering (1 unless set): the share of the
    /// screen's pixels the game renders at.
    static float fixedDpiFactor();
    static void SetFixedDpiFactor(float value);
    /// Sets a safe area; an empty rectangle goes back to the whole screen.
    static void SetSafeArea(Rect area);
    /// Raised with the new width and height after the size changed.
    static Signal<int, int>& onResize();
    /// Back to 1080 x 1920 at 96 dpi, no listeners (for tests).
    static void Reset();
};

} // namespace Engine
