#pragma once

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// One vertex as a backend draws it: position in pixels from the target's top-left, colour, and
/// texture coordinates from the texture's top-left.
struct DrawVertex {
    float x = 0;
    float y = 0;
    Color32 color;
    float u = 0;
    float v = 0;
};

/// A run of triangles with one texture.
struct DrawBatch {
    std::shared_ptr<Texture> texture;
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;
};

/// Triangles ready to draw, in drawing order, batched by texture.
class DrawList {
public:
    /// Appends triangles; the indices count from the first of the given vertices.
    void Add(const std::shared_ptr<Texture>& texture, const DrawVertex* vertices, std::size_t vertexCount,
             const int* indices, std::size_t indexCount);
    /// Appends a textured quad: a local rectangle mapped to pixels by the matrix, with texture
    /// coordinates from (left, top) to (right, bottom) counted from the texture's top-left.
    void AddQuad(const std::shared_ptr<Texture>& texture, const Matrix4x4& toPixels, Rect quad, Rect uv, Color32 color);
    /// Empties the list, keeping its memory.
    void Clear();
    /// The vertices, batches' indices and batches, in drawing order.
    const std::vector<DrawVertex>& vertices() const { return vertexList; }
    const std::vector<int>& indices() const { return indexList; }
    const std::vector<DrawBatch>& batches() const { return batchList; }

private:
    std::vector<DrawVertex> vertexList;
    std::vector<int> indexList;
    std::vector<DrawBatch> batchList;
};

/// A pixel rectangle of a target, from its top-left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// What a drawing backend does: clear, draw triangle lists, read the pixels back, show the frame.
class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;
    /// Width of the target in pixels.
    virtual int width() const = 0;
    /// Height of the target in pixels.
    virtual int height() const = 0;
    /// Limits drawing and clearing to a rectangle (a camera's viewport).
    virtual void SetViewport(PixelRect viewport) = 0;
    /// Fills the viewport with a colour.
    virtual void Clear(Color32 color) = 0;
    /// Draws the list's triangles in order, alpha-blended, tinted by the vertex colours.
    virtual void Draw(const DrawList& list) = 0;
    /// The target's pixels as drawn so far, rows from the top.
    virtual std::vector<Color32> ReadPixels() = 0;
    /// Shows the frame (window) or finishes drawing it (headless).
    virtual void Present() = 0;
    /// Forgets the picture the target holds, so the next frame is drawn whole even where it
    /// repeats the last one (a backend that draws only changes otherwise skips a repeated frame).
    virtual void Invalidate() = 0;
    /// Follows a new screen size (the window after a resize); headless targets are resized.
    virtual void Resize(int width, int height) = 0;
};

/// A backend that draws into an off-screen surface with SDL2's software renderer, again only where
/// a frame differs from the last; none, with an engine error, when it cannot be made.
std::unique_ptr<GraphicsDevice> CreateHeadlessDevice(int width, int height);
/// A backend that opens a window, draws as the off-screen one does and shows the window only what
/// changed; none, with an engine error, when there is no display. While it lives, window, mouse and touch events feed
/// Screen, Application and Input at the start of each frame.
std::unique_ptr<GraphicsDevice> CreateWindowDevice(const std::string& title, int width, int height);

} // namespace Engine
