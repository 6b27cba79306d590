#pragma once

// Shared by the two SDL backends only; nothing outside engine/ includes this header.

#include "engine/render/GraphicsDevice.h"

#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Engine {

/// Draws draw lists with an SDL renderer, keeping one uploaded SDL texture per engine texture. On
/// the software renderer, where scaling a picture costs far more than copying it, quads drawn at
/// another size than their texture region are scaled once and kept, so later frames only copy them.
class SdlCanvas {
public:
    /// A canvas over a renderer; with the surface a software renderer draws into, upright quads are
    /// copied and blended into it directly (SDL's own copy streams past the cache, which is slower
    /// when many sprites overlap).
    explicit SdlCanvas(SDL_Renderer* renderer, SDL_Surface* target = nullptr);
    ~SdlCanvas();
    SdlCanvas(const SdlCanvas&) = delete;
    SdlCanvas& operator=(const SdlCanvas&) = delete;

    void SetViewport(PixelRect viewport);
    void Clear(Color32 color);
    void Draw(const DrawList& list);
    /// Drops every uploaded texture (before the renderer goes).
    void Forget();

private:
    /// Each row of a picture as runs of clear, solid and partly clear pixels (empty for a wholly
    /// solid picture), and where each row's runs start.
    struct PixelRuns {
        std::vector<std::uint32_t> runs;
        std::vector<std::uint32_t> rowStarts;
    };
    struct Uploaded {
        std::weak_ptr<Texture> source;
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        bool opaque = false;
        PixelRuns runs;
    };
    /// One texture region scaled to a pixel size (and mirrored), as drawn.
    struct ScaledKey {
        std::uint64_t texture;
        std::uint64_t version;
        int x, y, width, height;
        int targetWidth, targetHeight;
        int flip;
        /// The colour the copy is already tinted with (red, green, blue; white for none).
        std::uint32_t tint = 0xFFFFFFu;
        bool operator==(const ScaledKey&) const = default;
    };
    struct ScaledKeyHash {
        std::size_t operator()(const ScaledKey& key) const;
    };
    struct Scaled {
        SDL_Texture* texture = nullptr;
        std::vector<Color32> pixels;
        /// The runs of copies into the surface that are not wholly solid.
        PixelRuns runs;
        std::weak_ptr<Texture> source;
        std::uint64_t lastUsed = 0;
        bool opaque = false;
    };
    /// Solid-coloured triangles drawn once into a picture of their own, where they lie on the target.
    struct SolidLayer {
        std::vector<SDL_Vertex> vertices;
        std::vector<int> triangles;
        int x = 0, y = 0, width = 0, height = 0;
        Scaled picture;
    };
    Uploaded* Upload(const std::shared_ptr<Texture>& texture);
    /// Draws the solid triangles of the rebased indices from their kept picture (made when new);
    /// false when they cannot be kept, to be filled instead.
    bool SolidFromLayer(const SDL_Vertex* first, int count);
    static std::size_t HashOf(const SDL_Vertex* first, int count, const std::vector<int>& triangles);
    void DropExpired();
    void Blit(const Uploaded& entry, const std::shared_ptr<Texture>& source, const DrawVertex* v);
    const Scaled* ScaledCopy(const std::shared_ptr<Texture>& source, const ScaledKey& key);

    /// Copies or blends pixels (stride in pixels) into the target surface inside the viewport.
    /// With the picture's runs, where the pixels start in it, clear runs are skipped and solid ones
    /// copied a run at a time.
    void DirectBlit(const Color32* pixels, int stride, SDL_Rect to, bool opaque, Color32 tint,
                    const PixelRuns* runs = nullptr, int runX = 0, int runY = 0);

    SDL_Renderer* renderer;
    SDL_Surface* direct;
    bool software = false;
    std::uint64_t drawCount = 0;
    std::size_t scaledPixels = 0;
    std::unordered_map<std::uint64_t, Uploaded> uploaded;
    std::unordered_map<ScaledKey, Scaled, ScaledKeyHash> scaled;
    /// Kept pictures of solid-coloured meshes (a board's frame), by the hash of their triangles.
    std::unordered_map<std::size_t, SolidLayer> layers;
    /// Solid meshes met since the last sweep and not kept yet, with the draw they were met in.
    std::unordered_map<std::size_t, std::uint64_t> sightings;
    std::vector<SDL_Vertex> vertices;
    /// Indices of one drawing call, counted from the first vertex it uses.
    std::vector<int> rebased;
    PixelRect clip;
    int drawsSinceSweep = 0;
};

} // namespace Engine
