#include "engine/display/SdlCanvas.h"
#include "engine/platform/Debug.h"
#include "engine/render/GraphicsDevice.h"

#include <SDL.h>

#include <cstring>

namespace Engine {
namespace {

/// Draws into an off-screen surface with SDL's software renderer: no window, no display needed.
class HeadlessDevice final : public GraphicsDevice {
public:
    HeadlessDevice(SDL_Surface* surface, SDL_Renderer* renderer)
        : surface(surface), renderer(renderer), canvas(std::make_unique<SdlCanvas>(renderer, surface)) {}
    ~HeadlessDevice() override { Release(); }

    int width() const override { return surface->w; }
    int height() const override { return surface->h; }
    void SetViewport(PixelRect viewport) override { canvas->SetViewport(viewport); }
    void Clear(Color32 color) override { canvas->Clear(color); }
    void Draw(const DrawList& list) override { canvas->Draw(list); }
    void Present() override { SDL_RenderFlush(renderer); }

    std::vector<Color32> ReadPixels() override {
        SDL_RenderFlush(renderer);
        std::vector<Color32> pixels(static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h));
        SDL_LockSurface(surface);
        for (int row = 0; row < surface->h; ++row)
            std::memcpy(pixels.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(surface->w),
                        static_cast<const std::uint8_t*>(surface->pixels) + row * surface->pitch,
                        static_cast<std::size_t>(surface->w) * 4);
        SDL_UnlockSurface(surface);
        return pixels;
    }

    void Resize(int newWidth, int newHeight) override {
        if (newWidth <= 0 || newHeight <= 0 || (newWidth == surface->w && newHeight == surface->h)) return;
        SDL_Surface* newSurface = SDL_CreateRGBSurfaceWithFormat(0, newWidth, newHeight, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Renderer* newRenderer = newSurface ? SDL_CreateSoftwareRenderer(newSurface) : nullptr;
        if (!newRenderer) {
            Debug::LogError(std::string("Cannot resize the off-screen surface: ") + SDL_GetError());
            if (newSurface) SDL_FreeSurface(newSurface);
            return;
        }
        Release();
        surface = newSurface;
        renderer = newRenderer;
        canvas = std::make_unique<SdlCanvas>(renderer, surface);
    }

private:
    void Release() {
        canvas.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        renderer = nullptr;
        surface = nullptr;
    }

    SDL_Surface* surface;
    SDL_Renderer* renderer;
    std::unique_ptr<SdlCanvas> canvas;
};

} // namespace

std::unique_ptr<GraphicsDevice> CreateHeadlessDevice(int width, int height) {
    if (width <= 0 || height <= 0) {
        Debug::LogError("An off-screen surface needs a positive size");
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Debug::LogError(std::string("Cannot create an off-screen surface: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Debug::LogError(std::string("Cannot create the software renderer: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::make_unique<HeadlessDevice>(surface, renderer);
}

} // namespace Engine
