/*
 * Owns the device that frames are drawn on and runs the frame loop. Open fixes the screen size and
 * may create a window; RunFrames then advances the game and draws, frame by frame. Without a
 * window, drawing is skipped and an off-screen device is made only when SaveScreenshot needs one.
 */
#include "engine/display/Display.h"

#include "engine/display/Screen.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/platform/Application.h"
#include "engine/platform/Debug.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsDevice.h"

#include <chrono>
#include <memory>
#include <thread>

namespace Engine {
namespace {

struct DisplayState {
    std::unique_ptr<GraphicsDevice> window;
    std::unique_ptr<GraphicsDevice> offscreen;
};

DisplayState& State() {
    static DisplayState state;
    return state;
}

float FrameSeconds() {
    // A target rate of 0 or less counts as 60 frames a second.
    const int rate = Application::targetFrameRate();
    return 1.0f / static_cast<float>(rate > 0 ? rate : 60);
}

GraphicsDevice* PictureDevice() {
    DisplayState& state = State();
    if (state.window) return state.window.get();
    if (!state.offscreen) state.offscreen = CreateHeadlessDevice(Screen::width(), Screen::height());
    // The screen size may have changed since the last picture, so the surface is matched to it
    // each time.
    if (state.offscreen) state.offscreen->Resize(Screen::width(), Screen::height());
    return state.offscreen.get();
}

} // namespace

void Display::Open(const Options& options) {
    // Releases the devices of an earlier Open before the new size is announced.
    Close();
    Screen::SetResolution(options.width, options.height);
    if (options.headless) return;
    State().window = CreateWindowDevice(options.title, options.width, options.height);
    if (!State().window) Debug::LogWarning("No window could be opened: running headless");
}

bool Display::isWindowed() { return static_cast<bool>(State().window); }

void Display::RenderFrame() {
    GraphicsDevice* window = State().window.get();
    if (!window) return;
    Graphics::RenderScreen(*window);
    window->Present();
}

bool Display::SaveScreenshot(const std::string& path) {
    GraphicsDevice* device = PictureDevice();
    if (!device) return false;
    Graphics::RenderScreen(*device);
    // Pixels are read before Present, since a window's back buffer need not keep its contents
    // afterwards.
    const auto pixels = device->ReadPixels();
    const bool written = Texture::SavePNG(path, device->width(), device->height(), pixels);
    if (State().window) device->Present();
    return written;
}

void Display::RunFrames(long long frames) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    auto wake = last;
    for (long long frame = 0; (frames < 0 || frame < frames) && !Application::isQuitting(); ++frame) {
        // Read anew each frame, so a changed target rate takes effect on the next one.
        const float target = FrameSeconds();
        float delta = target;
        if (isWindowed()) {
            // Frames keep to a fixed beat, so a late wake-up is made up on the next frame instead of
            // slowing every later one; after a long stall the beat starts again from now.
            const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(target));
            wake += period;
            // With a 20 ms period, waking 15 ms late leaves the beat alone and the sleep returns
            // at once; more than 20 ms late restarts it. The delta still covers the whole stall.
            if (wake + period < Clock::now()) wake = Clock::now();
            std::this_thread::sleep_until(wake);
            const auto now = Clock::now();
            delta = std::chrono::duration<float>(now - last).count();
            last = now;
        }
        PlayerLoop::RunFrame(delta);
        RenderFrame();
    }
}

void Display::Close() {
    State().window.reset();
    State().offscreen.reset();
}

} // namespace Engine
