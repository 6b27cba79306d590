#pragma once

#include <string>

namespace Engine {

class GraphicsDevice;

/// Where the game's frames go: a window, or (headless) nowhere until a picture is asked for.
/// It also runs the frame loop that the application drives.
class Display {
public:
    /// How to open the display.
    struct Options {
        bool headless = true;
        int width = 1080;
        int height = 1920;
        std::string title = "KMatchThree";
    };

    /// Opens the display; a window that cannot be opened falls back to headless with a warning.
    /// The screen takes the size of the window or the given size.
    static void Open(const Options& options);
    /// True while a window shows the frames.
    static bool isWindowed();
    /// Draws the frame: every screen camera in the window and presents it; nothing headless.
    static void RenderFrame();
    /// Draws the current frame and writes it as a PNG file; false, with an engine error, on failure.
    static bool SaveScreenshot(const std::string& path);
    /// Runs frames until the count is reached (a negative count: until the application quits),
    /// drawing each one. Windowed frames keep to the target frame rate by the wall clock; headless
    /// frames are as long as one frame at that rate, and run at once.
    static void RunFrames(long long frames);
    /// Closes the window or the off-screen surface.
    static void Close();
};

} // namespace Engine
