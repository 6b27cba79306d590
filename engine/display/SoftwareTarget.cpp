/*
 * Records viewport, clear and draw calls and paints them into an SDL surface in memory, redrawing
 * as little as it can. The recording calls only append to a pending list; nothing reaches the
 * surface until Finish, which ReadPixels also runs. Finish compares the pending list with the one
 * from the previous frame and then draws nothing, the whole list, or the whole list clipped to the
 * rectangle that changed. That works because the surface keeps its pixels between frames, so the
 * kept list must always describe what the surface holds.
 */
#include "engine/display/SoftwareTarget.h"

#include "engine/platform/Debug.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <type_traits>

namespace Engine {
namespace {

// Compares raw bytes, so the element type may have no padding or double encodings. DrawVertex is
// let through by name because its floats fail that test. For them 0.0 and -0.0 count as different,
// which costs at most a needless redraw.
template <class T> bool SameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    static_assert(std::has_unique_object_representations_v<T> || std::is_same_v<T, DrawVertex>);
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

// Textures are compared by pointer only, so a texture whose pixels changed still matches here;
// callers compare the recorded versions as well.
bool SameBatches(const std::vector<DrawBatch>& a, const std::vector<DrawBatch>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t index = 0; index < a.size(); ++index)
        if (a[index].texture != b[index].texture || a[index].firstIndex != b[index].firstIndex ||
            a[index].indexCount != b[index].indexCount)
            return false;
    return true;
}

// Areas that do not meet give a width or height of zero, never a negative one. For example {0, 0,
// 100, 100} and {80, 50, 50, 80} give {80, 50, 20, 50}.
PixelRect Intersect(PixelRect a, PixelRect b) {
    const int left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.width, b.x + b.width), bottom = std::min(a.y + a.height, b.y + b.height);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

} // namespace

// Only the fields that belong to the kind are compared, since the recording calls leave the others
// unset.
bool DrawCommand::operator==(const DrawCommand& other) const {
    if (kind != other.kind) return false;
    switch (kind) {
    case Kind::Viewport:
        return viewport.x == other.viewport.x && viewport.y == other.viewport.y &&
               viewport.width == other.viewport.width && viewport.height == other.viewport.height;
    case Kind::Clear:
        return color == other.color;
    case Kind::Draw:
        break;
    }
    return SameBytes(list.vertices(), other.list.vertices()) && SameBytes(list.indices(), other.list.indices()) &&
           versions == other.versions && SameBatches(list.batches(), other.list.batches());
}

std::unique_ptr<SoftwareTarget> SoftwareTarget::Create(int width, int height) {
    if (width <= 0 || height <= 0) {
        Debug::LogError("An off-screen surface needs a positive size");
        return nullptr;
    }
    // RGBA32 means the bytes lie in memory as red, green, blue, alpha on every platform, which
    // lets ReadPixels copy rows without converting them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Debug::LogError(std::string("Cannot create an off-screen surface: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Debug::LogError(std::string("Cannot create the software renderer: ") + SDL_GetError());
        // No target owns the surface yet, so it has to be freed here; after the constructor runs,
        // Release does that.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SoftwareTarget>(new SoftwareTarget(surface, renderer));
}

SoftwareTarget::SoftwareTarget(SDL_Surface* surface, SDL_Renderer* renderer)
    : surface(surface), renderer(renderer),
      canvas(std::make_unique<SdlCanvas>(renderer, surface)), viewport{0, 0, surface->w, surface->h} {}

SoftwareTarget::~SoftwareTarget() { Release(); }

void SoftwareTarget::SetViewport(PixelRect rect) {
    DrawCommand& command = pending.emplace_back();
    command.kind = DrawCommand::Kind::Viewport;
    command.viewport = rect;
}

void SoftwareTarget::Clear(Color32 color) {
    DrawCommand& command = pending.emplace_back();
    command.kind = DrawCommand::Kind::Clear;
    command.color = color;
}

// The texture versions are noted at the time of the call, with 0 for a batch without a texture.
// They are what shows a later frame that a texture was altered although its pointer stayed the
// same.
void SoftwareTarget::Draw(const DrawList& list) {
    DrawCommand& command = pending.emplace_back();
    command.kind = DrawCommand::Kind::Draw;
    command.list = list;
    command.versions.clear();
    for (const DrawBatch& batch : list.batches())
        command.versions.push_back(batch.texture ? batch.texture->version() : 0);
}

// Finishes the frame first, so the recorded calls are in the result and become the ones the next
// frame is compared with.
std::vector<Color32> SoftwareTarget::ReadPixels() {
    Finish();
    std::vector<Color32> result(static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h));
    SDL_LockSurface(surface);
    // Rows are copied one by one because the surface's pitch may be larger than width times 4,
    // while the result is tightly packed.
    for (int row = 0; row < surface->h; ++row)
        std::memcpy(result.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(surface->w),
                    static_cast<const std::uint8_t*>(surface->pixels) + row * surface->pitch,
                    static_cast<std::size_t>(surface->w) * 4);
    SDL_UnlockSurface(surface);
    return result;
}

// The new surface and renderer are made before the old ones go, so a failure leaves the target as
// it was. On success the pending calls are dropped, the viewport covers the new surface, and the
// next frame is drawn whole.
bool SoftwareTarget::Resize(int newWidth, int newHeight) {
    SDL_Surface* newSurface = SDL_CreateRGBSurfaceWithFormat(0, newWidth, newHeight, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* newRenderer = newSurface ? SDL_CreateSoftwareRenderer(newSurface) : nullptr;
    if (!newRenderer) {
        Debug::LogError(std::string("Cannot resize the off-screen surface: ") + SDL_GetError());
        if (newSurface) SDL_FreeSurface(newSurface);
        return false;
    }
    Release();
    surface = newSurface;
    renderer = newRenderer;
    canvas = std::make_unique<SdlCanvas>(renderer, surface);
    viewport = {0, 0, surface->w, surface->h};
    return true;
}

// Runs every pending call, clipped to the region if there is one. The member keeps the unclipped
// viewport, so the clipping of one frame does not carry over into the next.
void SoftwareTarget::Execute(const std::optional<PixelRect>& region) {
    // A viewport holds until the next one, also from one frame into the next.
    canvas->SetViewport(region ? Intersect(viewport, *region) : viewport);
    for (const DrawCommand& command : pending) {
        switch (command.kind) {
        case DrawCommand::Kind::Viewport:
            viewport = command.viewport;
            canvas->SetViewport(region ? Intersect(viewport, *region) : viewport);
            break;
        case DrawCommand::Kind::Clear:
            canvas->Clear(command.color);
            break;
        case DrawCommand::Kind::Draw:
            canvas->Draw(command.list);
            break;
        }
    }
    // SDL may queue drawing commands; the flush puts them into the surface, whose memory
    // ReadPixels reads directly.
    SDL_RenderFlush(renderer);
}

// Tells whether a clear over the whole surface comes before any drawing. Only then can a part be
// redrawn on its own, as otherwise blended pixels would be laid over those of the last frame. On
// an 800 by 600 surface a viewport of {10, 0, 790, 600} fails, since its x is above 0.
bool SoftwareTarget::ClearsFirst(const std::vector<DrawCommand>& commands) const {
    PixelRect active = viewport;
    for (const DrawCommand& command : commands) {
        if (command.kind == DrawCommand::Kind::Viewport) active = command.viewport;
        if (command.kind == DrawCommand::Kind::Draw) return false;
        if (command.kind == DrawCommand::Kind::Clear)
            return active.x <= 0 && active.y <= 0 && active.x + active.width >= surface->w &&
                   active.y + active.height >= surface->h;
    }
    return false;
}

// Finds the rectangle outside which both frames look alike. No value means the lists differ in
// more than vertices and everything must be redrawn; an empty rectangle means no triangle changed.
std::optional<PixelRect> SoftwareTarget::Changed() const {
    if (pending.size() != last.size()) return std::nullopt;
    float left = 1e30f, top = 1e30f, right = -1e30f, bottom = -1e30f;
    for (std::size_t index = 0; index < pending.size(); ++index) {
        const DrawCommand& now = pending[index];
        const DrawCommand& before = last[index];
        if (now.kind != DrawCommand::Kind::Draw || before.kind != DrawCommand::Kind::Draw) {
            if (!(now == before)) return std::nullopt;
            continue;
        }
        const auto& vertices = now.list.vertices();
        const auto& previous = before.list.vertices();
        const auto& indices = now.list.indices();
        if (vertices.size() != previous.size() || now.versions != before.versions || indices != before.list.indices() ||
            !SameBatches(now.list.batches(), before.list.batches()))
            return std::nullopt;
        // The indices are equal in both lists, so a corner names the same vertex before and now.
        for (std::size_t at = 0; at + 2 < indices.size(); at += 3) {
            const int corners[3] = {indices[at], indices[at + 1], indices[at + 2]};
            bool moved = false;
            for (const int corner : corners)
                moved = moved || std::memcmp(&vertices[static_cast<std::size_t>(corner)],
                                             &previous[static_cast<std::size_t>(corner)], sizeof(DrawVertex)) != 0;
            if (!moved) continue;
            // Old and new corners both count, because the place a triangle left must be repainted
            // too. One moving from x 10–20 to x 30–40 stretches the range to 10–40.
            for (const int corner : corners)
                for (const DrawVertex* vertex :
                     {&vertices[static_cast<std::size_t>(corner)], &previous[static_cast<std::size_t>(corner)]}) {
                    left = std::min(left, vertex->x);
                    right = std::max(right, vertex->x);
                    top = std::min(top, vertex->y);
                    bottom = std::max(bottom, vertex->y);
                }
        }
    }
    // The starting bounds are untouched, as when only vertices that no index uses differ.
    if (left > right) return PixelRect{0, 0, 0, 0};
    // A pixel of room on each side: edges round to the nearest pixel and filtering reaches one more.
    const PixelRect region{static_cast<int>(std::floor(left)) - 2, static_cast<int>(std::floor(top)) - 2,
                           static_cast<int>(std::ceil(right - std::floor(left))) + 5,
                           static_cast<int>(std::ceil(bottom - std::floor(top))) + 5};
    // With left 10.4 and right 20.2 the region starts at 8 and is 16 wide, covering pixels 8 to 23
    // before it is cut to the surface.
    return Intersect(region, {0, 0, surface->w, surface->h});
}

// Returns the part of the surface that was redrawn, empty if none was. A frame without calls
// leaves the surface and the kept list alone.
PixelRect SoftwareTarget::Finish() {
    if (pending.empty()) return {0, 0, 0, 0};
    const PixelRect whole{0, 0, surface->w, surface->h};
    PixelRect changed{0, 0, 0, 0};
    // Nothing valid is on the surface yet, either at the start or after a resize, so there is no
    // earlier frame to compare with.
    if (!drawn) {
        Execute(std::nullopt);
        changed = whole;
    } else if (pending == last) {
        // The surface holds this picture already.
    } else if (const auto dirty = ClearsFirst(pending) ? Changed() : std::nullopt; !dirty) {
        Execute(std::nullopt);
        changed = whole;
    } else if (dirty->width > 0 && dirty->height > 0) {
        // Only the calls' changes are drawn again: every call, clipped to where they changed.
        Execute(dirty);
        changed = *dirty;
    }
    drawn = true;
    // The calls are kept for the next frame to compare with; their memory is reused.
    std::swap(last, pending);
    // After the swap this holds the older frame's calls, which must go before new ones are
    // recorded.
    pending.clear();
    return changed;
}

// The order matters: the canvas drops its textures while their renderer still exists, and the
// renderer goes before the surface it draws into. Clearing the pointers makes a second call
// harmless.
void SoftwareTarget::Release() {
    drawn = false;
    viewport = {0, 0, 0, 0};
    pending.clear();
    last.clear();
    canvas.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    renderer = nullptr;
    surface = nullptr;
}

} // namespace Engine
