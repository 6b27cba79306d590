#include "engine/display/SdlCanvas.h"

#include "engine/platform/Debug.h"

#include <algorithm>
#include <cmath>

namespace Engine {

SdlCanvas::~SdlCanvas() { Forget(); }

void SdlCanvas::Forget() {
    for (auto& entry : uploaded)
        if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
    uploaded.clear();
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

SDL_Texture* SdlCanvas::Upload(const std::shared_ptr<Texture>& texture) {
    Uploaded& entry = uploaded[texture->id()];
    if (entry.texture && entry.version == texture->version()) return entry.texture;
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
    return entry.texture;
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
           v[0].color == v[2].color && v[0].color == v[3].color && v[0].x != v[1].x && v[1].y != v[2].y;
}

void Blit(SDL_Renderer* renderer, SDL_Texture* texture, const Texture& source, const DrawVertex* v) {
    const float width = static_cast<float>(source.width()), height = static_cast<float>(source.height());
    const float u0 = std::min(v[0].u, v[1].u) * width, u1 = std::max(v[0].u, v[1].u) * width;
    const float t0 = std::min(v[0].v, v[2].v) * height, t1 = std::max(v[0].v, v[2].v) * height;
    const SDL_Rect from{static_cast<int>(std::lround(u0)), static_cast<int>(std::lround(t0)),
                        static_cast<int>(std::lround(u1 - u0)), static_cast<int>(std::lround(t1 - t0))};
    const float left = std::min(v[0].x, v[1].x), top = std::min(v[0].y, v[2].y);
    const SDL_FRect to{left, top, std::fabs(v[1].x - v[0].x), std::fabs(v[2].y - v[0].y)};
    // Mirrored when the texture runs against the screen's direction on an axis.
    const bool mirrorX = (v[1].u < v[0].u) != (v[1].x < v[0].x);
    const bool mirrorY = (v[2].v > v[0].v) != (v[2].y > v[0].y);
    const int flip = (mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (mirrorY ? SDL_FLIP_VERTICAL : 0);
    SDL_SetTextureColorMod(texture, v[0].color.r, v[0].color.g, v[0].color.b);
    SDL_SetTextureAlphaMod(texture, v[0].color.a);
    SDL_RenderCopyExF(renderer, texture, &from, &to, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
}

} // namespace

void SdlCanvas::Draw(const DrawList& list) {
    const auto& source = list.vertices();
    vertices.resize(source.size());
    for (std::size_t index = 0; index < source.size(); ++index) {
        const DrawVertex& vertex = source[index];
        vertices[index] = {{vertex.x, vertex.y},
                           {vertex.color.r, vertex.color.g, vertex.color.b, vertex.color.a},
                           {vertex.u, vertex.v}};
    }
    const int* indices = list.indices().data();
    for (const DrawBatch& batch : list.batches()) {
        SDL_Texture* texture = batch.texture ? Upload(batch.texture) : nullptr;
        std::size_t pending = batch.firstIndex;
        const std::size_t end = batch.firstIndex + batch.indexCount;
        const auto flush = [&](std::size_t upTo) {
            if (upTo > pending)
                SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                                   indices + pending, static_cast<int>(upTo - pending));
        };
        for (std::size_t index = batch.firstIndex; texture && index + 6 <= end;) {
            if (!IsUprightQuad(source, indices + index)) {
                index += 3;
                continue;
            }
            flush(index);
            Blit(renderer, texture, *batch.texture, source.data() + indices[index]);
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
