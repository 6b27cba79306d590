#pragma once

// Shared by the two SDL backends only; nothing outside engine/ includes this header.

#include "engine/display/SdlCanvas.h"
#include "engine/render/GraphicsDevice.h"

#include <SDL.h>

#include <memory>
#include <optional>
#include <vector>

namespace Engine {

/// One drawing call of a frame, kept until the frame is finished and compared with the last one.
struct DrawCommand {
    enum class Kind { Viewport, Clear, Draw } kind = Kind::Draw;
    PixelRect viewport;
    Color32 color;
    DrawList list;
    /// The version of every batch's texture when the call was made, in batch order.
    std::vector<std::uint64_t> versions;

    bool operator==(const DrawCommand& other) const;
};

/// An RGBA surface drawn by SDL's software renderer that keeps its picture from one frame to the
/// next. The calls of a frame are kept until it is finished; a frame that repeats the last one call
/// for call (a board at rest) leaves the surface as it is, and one that only moves some triangles is
/// drawn again only where they were and are.
class SoftwareTarget {
public:
    /// A target of the given size; none, with an engine error, when SDL cannot make it.
    static std::unique_ptr<SoftwareTarget> Create(int width, int height);
    ~SoftwareTarget();
    SoftwareTarget(const SoftwareTarget&) = delete;
    SoftwareTarget& operator=(const SoftwareTarget&) = delete;

    int width() const { return surface->w; }
    int height() const { return surface->h; }
    /// The surface that holds the picture (RGBA32).
    SDL_Surface* pixels() const { return surface; }

    void SetViewport(PixelRect viewport);
    void Clear(Color32 color);
    void Draw(const DrawList& list);
    /// Draws the frame's calls into the surface; the region of the surface that changed (empty when
    /// the picture is the same as before).
    PixelRect Finish();
    /// Forgets that the surface holds the last picture, so the next frame is drawn whole.
    void Invalidate() { drawn = false; }
    /// The surface's pixels, rows from the top, after finishing the frame.
    std::vector<Color32> ReadPixels();
    /// A new surface of another size, drawn whole next; false, with an engine error, when SDL
    /// cannot make it (the old one stays).
    bool Resize(int width, int height);

private:
    SoftwareTarget(SDL_Surface* surface, SDL_Renderer* renderer);
    void Execute(const std::optional<PixelRect>& region);
    bool ClearsFirst(const std::vector<DrawCommand>& commands) const;
    std::optional<PixelRect> Changed() const;
    void Release();

    SDL_Surface* surface;
    SDL_Renderer* renderer;
    std::unique_ptr<SdlCanvas> canvas;
    std::vector<DrawCommand> pending;
    std::vector<DrawCommand> last;
    bool drawn = false;
    /// The viewport the calls set last.
    PixelRect viewport{0, 0, 0, 0};
};

} // namespace Engine
