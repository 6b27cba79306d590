#include "engine/display/Screen.h"
#include "engine/display/SoftwareTarget.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Debug.h"
#include "engine/render/GraphicsDevice.h"

#include <SDL.h>

#include <algorithm>
#include <string>

namespace Engine {
namespace {

KeyCode ToKey(SDL_Keycode key) {
    switch (key) {
    case SDLK_ESCAPE:
        return KeyCode::Escape;
    case SDLK_AC_BACK:
        return KeyCode::Escape;
    case SDLK_SPACE:
        return KeyCode::Space;
    case SDLK_RETURN:
        return KeyCode::Return;
    case SDLK_BACKSPACE:
        return KeyCode::Backspace;
    case SDLK_TAB:
        return KeyCode::Tab;
    case SDLK_BACKQUOTE:
        return KeyCode::BackQuote;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    case SDLK_PLUS:
    case SDLK_KP_PLUS:
        return KeyCode::Plus;
    case SDLK_MINUS:
    case SDLK_KP_MINUS:
        return KeyCode::Minus;
    case SDLK_EQUALS:
        return KeyCode::Equals;
    case SDLK_PAGEUP:
        return KeyCode::PageUp;
    case SDLK_PAGEDOWN:
        return KeyCode::PageDown;
    case SDLK_DELETE:
        return KeyCode::Delete;
    case SDLK_HOME:
        return KeyCode::Home;
    case SDLK_END:
        return KeyCode::End;
    case SDLK_F12:
        return KeyCode::F12;
    default:
        return KeyCode::None;
    }
}

int ToButton(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    default:
        return -1;
    }
}

/// Draws a window's frames into a software target and shows the window only the part that changed:
/// the software renderer's own window path sends every pixel of every frame to the display, which at
/// 1080x1920 costs more than drawing them.
class WindowDevice final : public GraphicsDevice {
public:
    WindowDevice(SDL_Window* window, std::unique_ptr<SoftwareTarget> target)
        : window(window), target(std::move(target)) {
        SyncScreen();
        pump = Input::AddEventSource([this] { PumpEvents(); });
    }
    ~WindowDevice() override {
        Input::RemoveEventSource(pump);
        target.reset();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // SDL_Quit also shuts down what the video system started behind it (the desktop bus
        // connection), but it would take the audio down with it: the last one to close calls it.
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    }

    int width() const override { return target->width(); }
    int height() const override { return target->height(); }
    void SetViewport(PixelRect viewport) override { target->SetViewport(viewport); }
    void Clear(Color32 color) override { target->Clear(color); }
    void Draw(const DrawList& list) override { target->Draw(list); }
    void Invalidate() override { target->Invalidate(); }

    void Present() override {
        Finish();
        if (unshown.width <= 0 || unshown.height <= 0) return;
        SDL_Surface* screen = SDL_GetWindowSurface(window);
        if (!screen) {
            Debug::LogError(std::string("Cannot show the window's frame: ") + SDL_GetError());
            return;
        }
        SDL_Rect from{unshown.x, unshown.y, unshown.width, unshown.height};
        SDL_Rect to = from;
        // Copied as they are: the target's alpha is no cue to blend over the window's last frame.
        SDL_SetSurfaceBlendMode(target->pixels(), SDL_BLENDMODE_NONE);
        SDL_BlitSurface(target->pixels(), &from, screen, &to);
        SDL_UpdateWindowSurfaceRects(window, &from, 1);
        unshown = {0, 0, 0, 0};
    }

    std::vector<Color32> ReadPixels() override {
        Finish();
        return target->ReadPixels();
    }

    void Resize(int newWidth, int newHeight) override {
        if (newWidth <= 0 || newHeight <= 0) return;
        SDL_SetWindowSize(window, newWidth, newHeight);
        SyncScreen();
    }

private:
    /// Draws the frame's calls and adds what changed to what the window has yet to be shown.
    void Finish() {
        const PixelRect changed = target->Finish();
        if (changed.width <= 0 || changed.height <= 0) return;
        if (unshown.width <= 0 || unshown.height <= 0) {
            unshown = changed;
            return;
        }
        const int left = std::min(unshown.x, changed.x), top = std::min(unshown.y, changed.y);
        const int right = std::max(unshown.x + unshown.width, changed.x + changed.width);
        const int bottom = std::max(unshown.y + unshown.height, changed.y + changed.height);
        unshown = {left, top, right - left, bottom - top};
    }

    /// The whole target is shown on the next present (the window was uncovered or resized).
    void ShowWhole() { unshown = {0, 0, target->width(), target->height()}; }

    void SyncScreen() {
        int windowWidth = 0, windowHeight = 0;
        SDL_GetWindowSize(window, &windowWidth, &windowHeight);
        // The window's surface is as large as its pixels (a high-density display's included).
        if (const SDL_Surface* screen = SDL_GetWindowSurface(window)) {
            outputWidth = screen->w;
            outputHeight = screen->h;
        } else {
            outputWidth = windowWidth;
            outputHeight = windowHeight;
        }
        if (outputWidth > 0 && outputHeight > 0 && (outputWidth != target->width() || outputHeight != target->height()))
            target->Resize(outputWidth, outputHeight);
        outputWidth = target->width();
        outputHeight = target->height();
        ShowWhole();
        pointScale = windowWidth > 0 ? static_cast<float>(outputWidth) / static_cast<float>(windowWidth) : 1;
        float diagonal = 0, horizontal = 0, vertical = 0;
        if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &diagonal, &horizontal, &vertical) == 0)
            Screen::SetDpi(diagonal * pointScale);
        Screen::SetResolution(outputWidth, outputHeight);
    }

    Vector2 FromWindow(float x, float y) const {
        return {x * pointScale, static_cast<float>(outputHeight) - y * pointScale};
    }

    void PumpEvents() {
        if (Screen::sleepAllowed() != screenSaver) {
            screenSaver = Screen::sleepAllowed();
            if (screenSaver)
                SDL_EnableScreenSaver();
            else
                SDL_DisableScreenSaver();
        }
        if (Input::textInputActive() != textInput) {
            textInput = Input::textInputActive();
            if (textInput)
                SDL_StartTextInput();
            else
                SDL_StopTextInput();
        }
        SDL_Event event;
        while (SDL_PollEvent(&event)) Handle(event);
    }

    void Handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT:
            Application::Quit();
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) SyncScreen();
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED) ShowWhole();
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Application::SetFocused(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Application::SetFocused(false);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                Input::InjectMouseMove(
                    FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID) break;
            Input::InjectMouseMove(FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            Input::InjectMouseButton(ToButton(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEWHEEL:
            Input::InjectScroll({event.wheel.preciseX, event.wheel.preciseY});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                                     : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                                  : TouchPhase::Moved;
            const Vector2 at{event.tfinger.x * static_cast<float>(outputWidth),
                             (1 - event.tfinger.y) * static_cast<float>(outputHeight)};
            Input::InjectTouch(static_cast<int>(event.tfinger.fingerId), phase, at);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (event.key.repeat == 0) Input::InjectKey(ToKey(event.key.keysym.sym), event.type == SDL_KEYDOWN);
            break;
        case SDL_TEXTINPUT:
            Input::InjectText(event.text.text);
            break;
        default:
            break;
        }
    }

    SDL_Window* window;
    std::unique_ptr<SoftwareTarget> target;
    /// The part of the target drawn since the window last showed it.
    PixelRect unshown{0, 0, 0, 0};
    int pump = 0;
    int outputWidth = 0;
    int outputHeight = 0;
    float pointScale = 1;
    // SDL starts with the screen saver off, so the first pump settles it either way.
    bool screenSaver = false;
    // SDL starts with text input on; the first pump turns it off unless a field wants it.
    bool textInput = true;
};

} // namespace

std::unique_ptr<GraphicsDevice> CreateWindowDevice(const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Debug::LogError(std::string("Cannot open a window: ") + SDL_GetError());
        return nullptr;
    }
    // The window shows frames drawn in memory; its surface goes to the display directly (shared
    // memory on X11), not through a texture of yet another renderer that would copy all of it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        Debug::LogError(std::string("Cannot open a window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    int drawableWidth = 0, drawableHeight = 0;
    SDL_GetWindowSizeInPixels(window, &drawableWidth, &drawableHeight);
    auto target =
        SoftwareTarget::Create(drawableWidth > 0 ? drawableWidth : width, drawableHeight > 0 ? drawableHeight : height);
    if (!target) {
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    return std::make_unique<WindowDevice>(window, std::move(target));
}

} // namespace Engine
