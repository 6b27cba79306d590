#pragma once

// Shared by the two SDL backends only; nothing outside engine/ includes this header.

#include "engine/render/GraphicsDevice.h"

#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Engine {

/// Draws draw lists with an SDL renderer, keeping one uploaded SDL texture per engine texture.
class SdlCanvas {
public:
    explicit SdlCanvas(SDL_Renderer* renderer) : renderer(renderer) {}
    ~SdlCanvas();
    SdlCanvas(const SdlCanvas&) = delete;
    SdlCanvas& operator=(const SdlCanvas&) = delete;

    void SetViewport(PixelRect viewport);
    void Clear(Color32 color);
    void Draw(const DrawList& list);
    /// Drops every uploaded texture (before the renderer goes).
    void Forget();

private:
    struct Uploaded {
        std::weak_ptr<Texture> source;
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
    };
    SDL_Texture* Upload(const std::shared_ptr<Texture>& texture);
    void DropExpired();

    SDL_Renderer* renderer;
    std::unordered_map<std::uint64_t, Uploaded> uploaded;
    std::vector<SDL_Vertex> vertices;
    PixelRect clip;
    int drawsSinceSweep = 0;
};

} // namespace Engine
