#include "engine/display/SdlCanvas.h"

#include "engine/platform/Debug.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>
#include <vector>

namespace Engine {

namespace {

/// The most scaled pixels kept (about 96 MB); beyond it the least recently drawn go first.
constexpr std::size_t scaledBudget = 24u << 20;
/// A scaled copy larger than this is not kept: it would crowd out many small ones.
constexpr int largestScaled = 2048 * 2048;
/// The most pictures of solid meshes kept; beyond it those not drawn in this call go.
constexpr std::size_t keptLayers = 32;

bool IsOpaque(const Texture& texture) {
    for (const Color32 pixel : texture.pixels())
        if (pixel.a != 255) return false;
    return true;
}

/// The region scaled to a size with bilinear filtering (or nearest for point-filtered textures),
/// its edges sampled from inside the region only, mirrored as asked.
std::vector<Color32> ScaleRegion(const Texture& source, int x0, int y0, int width, int height, int targetWidth,
                                 int targetHeight, bool mirrorX, bool mirrorY) {
    std::vector<Color32> pixels(static_cast<std::size_t>(targetWidth) * static_cast<std::size_t>(targetHeight));
    const bool nearest = source.filterMode() == FilterMode::Point;
    const float stepX = static_cast<float>(width) / static_cast<float>(targetWidth);
    const float stepY = static_cast<float>(height) / static_cast<float>(targetHeight);
    for (int y = 0; y < targetHeight; ++y) {
        const int row = mirrorY ? targetHeight - 1 - y : y;
        const float sy =
            std::clamp((static_cast<float>(y) + 0.5f) * stepY - 0.5f, 0.0f, static_cast<float>(height - 1));
        for (int x = 0; x < targetWidth; ++x) {
            const int column = mirrorX ? targetWidth - 1 - x : x;
            const float sx =
                std::clamp((static_cast<float>(x) + 0.5f) * stepX - 0.5f, 0.0f, static_cast<float>(width - 1));
            Color32& out = pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(targetWidth) +
                                  static_cast<std::size_t>(column)];
            if (nearest) {
                out = source.GetPixel(x0 + static_cast<int>(std::lround(sx)), y0 + static_cast<int>(std::lround(sy)));
                continue;
            }
            const int ix = static_cast<int>(sx), iy = static_cast<int>(sy);
            const int nx = std::min(ix + 1, width - 1), ny = std::min(iy + 1, height - 1);
            const float fx = sx - static_cast<float>(ix), fy = sy - static_cast<float>(iy);
            const Color32 samples[4] = {source.GetPixel(x0 + ix, y0 + iy), source.GetPixel(x0 + nx, y0 + iy),
                                        source.GetPixel(x0 + ix, y0 + ny), source.GetPixel(x0 + nx, y0 + ny)};
            const float weights[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
            // Colours are weighted by their alpha, so transparent texels lend no colour to the edge.
            float r = 0, g = 0, b = 0, a = 0;
            for (int index = 0; index < 4; ++index) {
                const float weight = weights[index] * samples[index].a;
                r += samples[index].r * weight;
                g += samples[index].g * weight;
                b += samples[index].b * weight;
                a += weight;
            }
            if (a <= 0) {
                out = {0, 0, 0, 0};
                continue;
            }
            out = {static_cast<std::uint8_t>(std::lround(r / a)), static_cast<std::uint8_t>(std::lround(g / a)),
                   static_cast<std::uint8_t>(std::lround(b / a)), static_cast<std::uint8_t>(std::lround(a))};
        }
    }
    return pixels;
}

} // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, SDL_Surface* target) : renderer(renderer) {
    SDL_RendererInfo info;
    software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    direct = software && target && target->format->format == SDL_PIXELFORMAT_RGBA32 ? target : nullptr;
    // Until a viewport is set, drawing and clearing cover the whole target.
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(renderer, &width, &height) == 0) clip = {0, 0, width, height};
}

namespace {

/// Blends a row of pixels, tinted, over the target's.
void BlendRow(const Color32* from, Color32* into, int count, Color32 tint) {
    const bool white = tint.r == 255 && tint.g == 255 && tint.b == 255;
    for (int x = 0; x < count; ++x) {
        const Color32 source = from[x];
        const unsigned alpha = (source.a * tint.a + 127u) / 255u;
        if (alpha == 0) continue;
        const unsigned r = white ? source.r : (source.r * tint.r + 127u) / 255u;
        const unsigned g = white ? source.g : (source.g * tint.g + 127u) / 255u;
        const unsigned b = white ? source.b : (source.b * tint.b + 127u) / 255u;
        Color32& out = into[x];
        if (alpha == 255) {
            out = {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b), 255};
            continue;
        }
        const unsigned keep = 255u - alpha;
        out = {static_cast<std::uint8_t>((r * alpha + out.r * keep + 127u) / 255u),
               static_cast<std::uint8_t>((g * alpha + out.g * keep + 127u) / 255u),
               static_cast<std::uint8_t>((b * alpha + out.b * keep + 127u) / 255u),
               static_cast<std::uint8_t>(alpha + (out.a * keep + 127u) / 255u)};
    }
}

/// Blends untinted, partly clear pixels (alpha neither 0 nor 255) over the target's: BlendRow's
/// sums without its branches, which the compiler can do several pixels at a time.
void BlendPartlyClear(const Color32* from, Color32* into, int count) {
    for (int x = 0; x < count; ++x) {
        const unsigned alpha = from[x].a, keep = 255u - alpha;
        const Color32 out = into[x];
        into[x] = {static_cast<std::uint8_t>((from[x].r * alpha + out.r * keep + 127u) / 255u),
                   static_cast<std::uint8_t>((from[x].g * alpha + out.g * keep + 127u) / 255u),
                   static_cast<std::uint8_t>((from[x].b * alpha + out.b * keep + 127u) / 255u),
                   static_cast<std::uint8_t>(alpha + (out.a * keep + 127u) / 255u)};
    }
}

// A run of a row: its kind in the top two bits, its length below.
constexpr std::uint32_t clearRun = 0u << 30, solidRun = 1u << 30, mixedRun = 2u << 30;
constexpr std::uint32_t runLength = (1u << 30) - 1;

/// The rows of a picture as runs of see-through, solid and partly see-through pixels.
void FindRuns(const std::vector<Color32>& pixels, int width, int height, std::vector<std::uint32_t>& runs,
              std::vector<std::uint32_t>& rowStarts) {
    runs.clear();
    rowStarts.clear();
    if (std::all_of(pixels.begin(), pixels.end(), [](Color32 pixel) { return pixel.a == 255; })) return;
    rowStarts.assign(static_cast<std::size_t>(height) + 1, 0);
    for (int y = 0; y < height; ++y) {
        rowStarts[static_cast<std::size_t>(y)] = static_cast<std::uint32_t>(runs.size());
        const Color32* row = pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (int x = 0; x < width;) {
            const auto kindOf = [](std::uint8_t alpha) {
                return alpha == 0 ? clearRun : alpha == 255 ? solidRun : mixedRun;
            };
            const std::uint32_t kind = kindOf(row[x].a);
            int end = x + 1;
            while (end < width && kindOf(row[end].a) == kind) ++end;
            runs.push_back(kind | static_cast<std::uint32_t>(end - x));
            x = end;
        }
    }
    rowStarts[static_cast<std::size_t>(height)] = static_cast<std::uint32_t>(runs.size());
}

} // namespace

void SdlCanvas::DirectBlit(const Color32* pixels, int stride, SDL_Rect to, bool opaque, Color32 tint,
                           const PixelRuns* runs, int runX, int runY) {
    const int left = std::max(to.x, clip.x), top = std::max(to.y, clip.y);
    const int right = std::min({to.x + to.w, clip.x + clip.width, direct->w});
    const int bottom = std::min({to.y + to.h, clip.y + clip.height, direct->h});
    // Faded out wholly (a chip's hidden overlay), the picture changes no pixel.
    if (left >= right || top >= bottom || tint.a == 0) return;
    // What SDL queued so far goes first, so the order of drawing stays as listed.
    SDL_RenderFlush(renderer);
    auto* target = static_cast<std::uint8_t*>(direct->pixels);
    const int width = right - left;
    const bool plain = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    // Clear runs are skipped and, untinted, solid runs copied whole: only the rest is blended.
    const bool byRuns = runs && !runs->runs.empty();
    for (int y = top; y < bottom; ++y) {
        const Color32* from = pixels + static_cast<std::ptrdiff_t>(y - to.y) * stride + (left - to.x);
        auto* into = reinterpret_cast<Color32*>(target + static_cast<std::ptrdiff_t>(y) * direct->pitch) + left;
        if (opaque && plain) {
            std::memcpy(into, from, static_cast<std::size_t>(width) * sizeof(Color32));
            continue;
        }
        if (!byRuns) {
            BlendRow(from, into, width, tint);
            continue;
        }
        const std::size_t row = static_cast<std::size_t>(runY + y - to.y);
        // The columns drawn, counted in the run picture.
        const int low = runX + left - to.x, high = runX + right - to.x;
        int x = 0;
        for (std::uint32_t at = runs->rowStarts[row]; at < runs->rowStarts[row + 1] && x < high; ++at) {
            const std::uint32_t run = runs->runs[at];
            const int start = x, end = x + static_cast<int>(run & runLength);
            x = end;
            const int first = std::max(start, low), last = std::min(end, high);
            if (first >= last || (run & ~runLength) == clearRun) continue;
            if ((run & ~runLength) == solidRun && plain)
                std::memcpy(into + (first - low), from + (first - low),
                            static_cast<std::size_t>(last - first) * sizeof(Color32));
            else if (plain && (run & ~runLength) == mixedRun)
                BlendPartlyClear(from + (first - low), into + (first - low), last - first);
            else
                BlendRow(from + (first - low), into + (first - low), last - first, tint);
        }
    }
}

SdlCanvas::~SdlCanvas() { Forget(); }

void SdlCanvas::Forget() {
    for (auto& entry : uploaded)
        if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
    uploaded.clear();
    for (auto& entry : scaled)
        if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
    scaled.clear();
    scaledPixels = 0;
    layers.clear();
    sightings.clear();
}

std::size_t SdlCanvas::ScaledKeyHash::operator()(const ScaledKey& key) const {
    std::size_t hash = std::hash<std::uint64_t>()(key.texture) ^ (std::hash<std::uint64_t>()(key.version) << 1);
    for (const int part :
         {key.x, key.y, key.width, key.height, key.targetWidth, key.targetHeight, key.flip, static_cast<int>(key.tint)})
        hash = hash * 1000003u ^ std::hash<int>()(part);
    return hash;
}

void SdlCanvas::SetViewport(PixelRect viewport) {
    clip = viewport;
    const SDL_Rect rect{viewport.x, viewport.y, viewport.width, viewport.height};
    SDL_RenderSetClipRect(renderer, &rect);
}

void SdlCanvas::Clear(Color32 color) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    const SDL_Rect rect{clip.x, clip.y, clip.width, clip.height};
    SDL_RenderFillRect(renderer, &rect);
}

SdlCanvas::Uploaded* SdlCanvas::Upload(const std::shared_ptr<Texture>& texture) {
    Uploaded& entry = uploaded[texture->id()];
    if (entry.texture && entry.version == texture->version()) return &entry;
    if (!entry.texture) {
        entry.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture->width(),
                                          texture->height());
        if (!entry.texture) {
            Debug::LogError(std::string("Cannot create a texture: ") + SDL_GetError());
            uploaded.erase(texture->id());
            return nullptr;
        }
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    }
    SDL_SetTextureScaleMode(entry.texture,
                            texture->filterMode() == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    SDL_UpdateTexture(entry.texture, nullptr, texture->pixels().data(), texture->width() * 4);
    entry.source = texture;
    entry.version = texture->version();
    entry.opaque = IsOpaque(*texture);
    if (direct) FindRuns(texture->pixels(), texture->width(), texture->height(), entry.runs.runs, entry.runs.rowStarts);
    return &entry;
}

void SdlCanvas::DropExpired() {
    for (auto at = uploaded.begin(); at != uploaded.end();) {
        if (at->second.source.expired()) {
            SDL_DestroyTexture(at->second.texture);
            at = uploaded.erase(at);
        } else {
            ++at;
        }
    }
    for (auto at = layers.begin(); at != layers.end();)
        at = at->second.picture.lastUsed + 240 < drawCount ? layers.erase(at) : std::next(at);
    sightings.clear();
    // Scaled copies of gone textures, and those not drawn for a while, are let go as well.
    for (auto at = scaled.begin(); at != scaled.end();) {
        if (at->second.source.expired() || at->second.lastUsed + 240 < drawCount) {
            scaledPixels -=
                static_cast<std::size_t>(at->first.targetWidth) * static_cast<std::size_t>(at->first.targetHeight);
            if (at->second.texture) SDL_DestroyTexture(at->second.texture);
            at = scaled.erase(at);
        } else {
            ++at;
        }
    }
}

const SdlCanvas::Scaled* SdlCanvas::ScaledCopy(const std::shared_ptr<Texture>& source, const ScaledKey& key) {
    if (const auto known = scaled.find(key); known != scaled.end()) {
        known->second.lastUsed = drawCount;
        return &known->second;
    }
    const std::size_t size = static_cast<std::size_t>(key.targetWidth) * static_cast<std::size_t>(key.targetHeight);
    if (size > static_cast<std::size_t>(largestScaled)) return nullptr;
    if (scaledPixels + size > scaledBudget) {
        // Over budget: the copies not drawn in this frame go.
        for (auto at = scaled.begin(); at != scaled.end();) {
            if (at->second.lastUsed < drawCount) {
                scaledPixels -=
                    static_cast<std::size_t>(at->first.targetWidth) * static_cast<std::size_t>(at->first.targetHeight);
                if (at->second.texture) SDL_DestroyTexture(at->second.texture);
                at = scaled.erase(at);
            } else {
                ++at;
            }
        }
        if (scaledPixels + size > scaledBudget) return nullptr;
    }
    std::vector<Color32> pixels =
        ScaleRegion(*source, key.x, key.y, key.width, key.height, key.targetWidth, key.targetHeight,
                    key.flip & SDL_FLIP_HORIZONTAL, key.flip & SDL_FLIP_VERTICAL);
    if (key.tint != 0xFFFFFFu) {
        // Tinted once here, the copy is then drawn untinted: tinted board squares copy straight in.
        const unsigned r = (key.tint >> 16) & 255u, g = (key.tint >> 8) & 255u, b = key.tint & 255u;
        for (Color32& pixel : pixels)
            pixel = {static_cast<std::uint8_t>((pixel.r * r + 127u) / 255u),
                     static_cast<std::uint8_t>((pixel.g * g + 127u) / 255u),
                     static_cast<std::uint8_t>((pixel.b * b + 127u) / 255u), pixel.a};
    }
    const bool opaque = std::all_of(pixels.begin(), pixels.end(), [](Color32 pixel) { return pixel.a == 255; });
    PixelRuns runs;
    if (direct) FindRuns(pixels, key.targetWidth, key.targetHeight, runs.runs, runs.rowStarts);
    SDL_Texture* texture = nullptr;
    if (!direct) {
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, key.targetWidth,
                                    key.targetHeight);
        if (!texture) return nullptr;
        SDL_UpdateTexture(texture, nullptr, pixels.data(), key.targetWidth * 4);
    }
    scaledPixels += size;
    Scaled& entry = scaled[key];
    entry = {texture, direct ? pixels : std::vector<Color32>{}, std::move(runs), source, drawCount, opaque};
    return &entry;
}

namespace {

/// The six indices and four vertices of an upright textured quad of one colour, as DrawList::AddQuad
/// makes them: such a quad can be blitted instead of rasterised, which the software renderer does
/// several times faster.
bool IsUprightQuad(const std::vector<DrawVertex>& vertices, const int* indices) {
    const int first = indices[0];
    if (indices[1] != first + 1 || indices[2] != first + 2 || indices[3] != first || indices[4] != first + 2 ||
        indices[5] != first + 3)
        return false;
    const DrawVertex* v = vertices.data() + first;
    return v[0].y == v[1].y && v[1].x == v[2].x && v[2].y == v[3].y && v[3].x == v[0].x && v[0].u == v[3].u &&
           v[1].u == v[2].u && v[0].v == v[1].v && v[2].v == v[3].v && v[0].color == v[1].color &&
           v[0].color == v[2].color && v[0].color == v[3].color && v[0].x != v[1].x && v[1].y != v[2].y &&
           // A quad of one texture point (plain colour from a white texture) has no region to blit.
           v[0].u != v[1].u && v[1].v != v[2].v;
}

} // namespace

void SdlCanvas::Blit(const Uploaded& entry, const std::shared_ptr<Texture>& source, const DrawVertex* v) {
    const float width = static_cast<float>(source->width()), height = static_cast<float>(source->height());
    const float u0 = std::min(v[0].u, v[1].u) * width, u1 = std::max(v[0].u, v[1].u) * width;
    const float t0 = std::min(v[0].v, v[2].v) * height, t1 = std::max(v[0].v, v[2].v) * height;
    const SDL_Rect from{static_cast<int>(std::lround(u0)), static_cast<int>(std::lround(t0)),
                        static_cast<int>(std::lround(u1 - u0)), static_cast<int>(std::lround(t1 - t0))};
    // Mirrored when the texture runs against the screen's direction on an axis.
    const bool mirrorX = (v[1].u < v[0].u) != (v[1].x < v[0].x);
    const bool mirrorY = (v[2].v > v[0].v) != (v[2].y > v[0].y);
    const int flip = (mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (mirrorY ? SDL_FLIP_VERTICAL : 0);
    const Color32 tint = v[0].color;
    const auto draw = [&](SDL_Texture* texture, bool opaque, const SDL_Rect* region, const auto& to, int flipping) {
        // An opaque picture at full alpha needs no blending: a straight copy is much faster.
        SDL_SetTextureBlendMode(texture, opaque && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(texture, tint.a);
        if constexpr (std::is_same_v<std::decay_t<decltype(to)>, SDL_Rect>) {
            SDL_RenderCopy(renderer, texture, region, &to);
        } else {
            SDL_RenderCopyExF(renderer, texture, region, &to, 0, nullptr, static_cast<SDL_RendererFlip>(flipping));
        }
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    };
    const float left = std::min(v[0].x, v[1].x), top = std::min(v[0].y, v[2].y);
    const float right = std::max(v[0].x, v[1].x), bottom = std::max(v[0].y, v[2].y);
    if (software && from.w > 0 && from.h > 0) {
        // Whole pixels on screen: the picture is then copied, never stretched, each frame.
        const SDL_Rect to{static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)),
                          static_cast<int>(std::lround(right)) - static_cast<int>(std::lround(left)),
                          static_cast<int>(std::lround(bottom)) - static_cast<int>(std::lround(top))};
        if (to.w <= 0 || to.h <= 0) return;
        const bool inside =
            from.x >= 0 && from.y >= 0 && from.x + from.w <= source->width() && from.y + from.h <= source->height();
        if (to.w == from.w && to.h == from.h && flip == 0) {
            if (direct && inside)
                return DirectBlit(source->pixels().data() + from.y * source->width() + from.x, source->width(), to,
                                  entry.opaque, tint, &entry.runs, from.x, from.y);
            return draw(entry.texture, entry.opaque, &from, to, 0);
        }
        // Copied into the surface, the copy may carry the tint's colour; SDL's own copy tints by itself.
        const std::uint32_t tinted =
            direct ? (std::uint32_t{tint.r} << 16) | (std::uint32_t{tint.g} << 8) | tint.b : 0xFFFFFFu;
        const ScaledKey key{source->id(), source->version(), from.x, from.y, from.w, from.h, to.w, to.h, flip, tinted};
        if (const Scaled* copy = inside ? ScaledCopy(source, key) : nullptr) {
            if (direct)
                return DirectBlit(copy->pixels.data(), to.w, to, copy->opaque, {255, 255, 255, tint.a}, &copy->runs);
            return draw(copy->texture, copy->opaque, nullptr, to, 0);
        }
    }
    const SDL_FRect to{left, top, right - left, bottom - top};
    draw(entry.texture, entry.opaque, &from, to, flip);
}

namespace {

/// Whether every vertex of the batch's triangles is fully opaque.
bool SolidColours(const DrawList& list, const DrawBatch& batch) {
    const auto& vertices = list.vertices();
    const auto& indices = list.indices();
    for (std::size_t at = batch.firstIndex; at < batch.firstIndex + batch.indexCount; ++at)
        if (vertices[static_cast<std::size_t>(indices[at])].color.a != 255) return false;
    return true;
}

} // namespace

std::size_t SdlCanvas::HashOf(const SDL_Vertex* first, int count, const std::vector<int>& triangles) {
    // FNV-1a over the bytes: the layer is found by it and then checked vertex for vertex.
    std::uint64_t hash = 1469598103934665603ull;
    const auto mix = [&hash](const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t at = 0; at < size; ++at) hash = (hash ^ bytes[at]) * 1099511628211ull;
    };
    mix(first, static_cast<std::size_t>(count) * sizeof(SDL_Vertex));
    mix(triangles.data(), triangles.size() * sizeof(int));
    return static_cast<std::size_t>(hash);
}

bool SdlCanvas::SolidFromLayer(const SDL_Vertex* first, int count) {
    float left = first[0].position.x, right = left, top = first[0].position.y, bottom = top;
    for (int at = 1; at < count; ++at) {
        left = std::min(left, first[at].position.x);
        right = std::max(right, first[at].position.x);
        top = std::min(top, first[at].position.y);
        bottom = std::max(bottom, first[at].position.y);
    }
    // The renderer truncates positions to whole pixels; moved by a whole number of pixels, positions
    // that stay at or right of (and below) the origin truncate to the same pixels moved.
    if (left < 0 || top < 0 || right > 1e6f || bottom > 1e6f) return false;
    const int x = static_cast<int>(left), y = static_cast<int>(top);
    const int width = static_cast<int>(right) - x + 2, height = static_cast<int>(bottom) - y + 2;
    if (static_cast<long long>(width) * height > largestScaled) return false;
    const std::size_t hash = HashOf(first, count, rebased);
    auto known = layers.find(hash);
    const auto same = [&](const SolidLayer& layer) {
        return layer.vertices.size() == static_cast<std::size_t>(count) && layer.triangles == rebased &&
               std::memcmp(layer.vertices.data(), first, static_cast<std::size_t>(count) * sizeof(SDL_Vertex)) == 0;
    };
    if (known == layers.end() || !same(known->second)) {
        // Triangles that move every frame (a board flying in) would be drawn twice over: only those
        // met a second time are kept.
        if (sightings.emplace(hash, drawCount).second) return false;
        if (layers.size() >= keptLayers)
            for (auto at = layers.begin(); at != layers.end();)
                at = at->second.picture.lastUsed < drawCount ? layers.erase(at) : std::next(at);
        SolidLayer layer;
        layer.vertices.assign(first, first + count);
        layer.triangles = rebased;
        layer.x = x;
        layer.y = y;
        layer.width = width;
        layer.height = height;
        std::vector<SDL_Vertex> moved(layer.vertices);
        for (SDL_Vertex& vertex : moved) {
            vertex.position.x -= static_cast<float>(x);
            vertex.position.y -= static_cast<float>(y);
        }
        // Drawn once into a clear surface of its own, the triangles' pixels are solid and the rest
        // clear: copying the solid runs then gives the picture that filling them gives.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Renderer* painter = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
        if (!painter) {
            if (surface) SDL_FreeSurface(surface);
            return false;
        }
        SDL_SetRenderDrawBlendMode(painter, SDL_BLENDMODE_NONE);
        SDL_RenderGeometry(painter, nullptr, moved.data(), count, layer.triangles.data(),
                           static_cast<int>(layer.triangles.size()));
        SDL_RenderFlush(painter);
        SDL_DestroyRenderer(painter);
        layer.picture.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        for (int row = 0; row < height; ++row)
            std::memcpy(layer.picture.pixels.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(width),
                        static_cast<const std::uint8_t*>(surface->pixels) + row * surface->pitch,
                        static_cast<std::size_t>(width) * sizeof(Color32));
        SDL_FreeSurface(surface);
        FindRuns(layer.picture.pixels, width, height, layer.picture.runs.runs, layer.picture.runs.rowStarts);
        layer.picture.opaque = layer.picture.runs.runs.empty();
        if (known != layers.end()) {
            known->second = std::move(layer);
        } else {
            known = layers.emplace(hash, std::move(layer)).first;
        }
    }
    SolidLayer& layer = known->second;
    layer.picture.lastUsed = drawCount;
    DirectBlit(layer.picture.pixels.data(), layer.width, {layer.x, layer.y, layer.width, layer.height},
               layer.picture.opaque, {255, 255, 255, 255}, &layer.picture.runs);
    return true;
}

void SdlCanvas::Draw(const DrawList& list) {
    ++drawCount;
    const auto& source = list.vertices();
    // SDL's software renderer samples the texel at coordinate times size without clamping, so a
    // coordinate of exactly 1 reads the row or column past the texture: a mesh whose vertices all
    // sit on that edge (a plain mesh on the white texture) filled with whatever memory lay there.
    // Coordinates beyond 1 are left as they are: SDL refuses them, as before.
    constexpr float largestBelowOne = 0x1.fffffep-1f;
    const auto inside = [](float coordinate) { return coordinate == 1 ? largestBelowOne : coordinate; };
    vertices.resize(source.size());
    for (std::size_t index = 0; index < source.size(); ++index) {
        const DrawVertex& vertex = source[index];
        vertices[index] = {{vertex.x, vertex.y},
                           {vertex.color.r, vertex.color.g, vertex.color.b, vertex.color.a},
                           {inside(vertex.u), inside(vertex.v)}};
    }
    const int* indices = list.indices().data();
    const std::shared_ptr<Texture>& white = Texture::White();
    for (const DrawBatch& batch : list.batches()) {
        Uploaded* entry = batch.texture ? Upload(batch.texture) : nullptr;
        SDL_Texture* texture = entry ? entry->texture : nullptr;
        // Solid colour needs no texture: the software renderer fills such triangles straight into
        // the target, where sampling the white texel costs it several times as much per pixel.
        const bool plainSolid = software && batch.texture == white && SolidColours(list, batch);
        std::size_t pending = batch.firstIndex;
        const std::size_t end = batch.firstIndex + batch.indexCount;
        const auto flush = [&](std::size_t upTo) {
            if (upTo <= pending) return;
            // Only the vertices these triangles use: SDL refuses a whole textured call when any vertex
            // it is given has coordinates outside 0..1, such as another mesh's tiled ones.
            int low = indices[pending], high = indices[pending];
            for (std::size_t at = pending; at < upTo; ++at) {
                low = std::min(low, indices[at]);
                high = std::max(high, indices[at]);
            }
            rebased.resize(upTo - pending);
            for (std::size_t at = pending; at < upTo; ++at) rebased[at - pending] = indices[at] - low;
            if (plainSolid && direct && SolidFromLayer(vertices.data() + low, high - low + 1)) return;
            if (plainSolid) {
                SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
                SDL_RenderGeometry(renderer, nullptr, vertices.data() + low, high - low + 1, rebased.data(),
                                   static_cast<int>(rebased.size()));
                return;
            }
            SDL_RenderGeometry(renderer, texture, vertices.data() + low, high - low + 1, rebased.data(),
                               static_cast<int>(rebased.size()));
        };
        for (std::size_t index = batch.firstIndex; texture && index + 6 <= end;) {
            if (!IsUprightQuad(source, indices + index)) {
                index += 3;
                continue;
            }
            flush(index);
            Blit(*entry, batch.texture, source.data() + indices[index]);
            index += 6;
            pending = index;
        }
        flush(end);
    }
    // Textures that nothing holds any more leave the backend now and then, not on every draw.
    if (++drawsSinceSweep >= 120) {
        drawsSinceSweep = 0;
        DropExpired();
    }
}

} // namespace Engine
