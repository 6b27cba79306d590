/*
 * Draws batches of triangles with an SDL renderer. Draw converts the vertices, then fetches an SDL
 * texture for each textured batch through Upload, which caches them by texture id and refreshes
 * them when the version changes. The cache does not own the source textures, so a periodic sweep
 * destroys copies whose source is gone.
 */
#include "engine/SdlCanvas.h"

#include "engine/Debug.h"

namespace Engine {

SdlCanvas::~SdlCanvas() { Forget(); }

// Has to run while the SDL renderer still exists, because SDL frees a renderer's textures together
// with it.
void SdlCanvas::Forget() {
    for (auto& entry : uploaded)
        if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
    uploaded.clear();
}

void SdlCanvas::SetViewport(PixelRect viewport) {
    // Kept because Clear fills exactly this rectangle.
    clip = viewport;
    const SDL_Rect rect{viewport.x, viewport.y, viewport.width, viewport.height};
    SDL_RenderSetClipRect(renderer, &rect);
}

void SdlCanvas::Clear(Color32 color) {
    // With blending off, the colour replaces what is there, alpha included.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    // A filled rectangle is used because SDL_RenderClear ignores the clip and would wipe the whole
    // target.
    const SDL_Rect rect{clip.x, clip.y, clip.width, clip.height};
    SDL_RenderFillRect(renderer, &rect);
}

SDL_Texture* SdlCanvas::Upload(const std::shared_ptr<Texture>& texture) {
    // Indexing adds an empty entry for a new id. If creation fails, that entry is erased again, so
    // the next draw makes another attempt.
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
    // The last argument is the length of a row in bytes, four per pixel.
    SDL_UpdateTexture(entry.texture, nullptr, texture->pixels().data(), texture->width() * 4);
    entry.source = texture;
    entry.version = texture->version();
    return entry.texture;
}

void SdlCanvas::DropExpired() {
    for (auto at = uploaded.begin(); at != uploaded.end();) {
        if (at->second.source.expired()) {
            SDL_DestroyTexture(at->second.texture);
            // erase returns the following entry, so the loop only steps forward itself when
            // nothing was removed.
            at = uploaded.erase(at);
        } else {
            ++at;
        }
    }
}

void SdlCanvas::Draw(const DrawList& list) {
    const auto& source = list.vertices();
    vertices.resize(source.size());
    for (std::size_t index = 0; index < source.size(); ++index) {
        const DrawVertex& vertex = source[index];
        vertices[index] = {{vertex.x, vertex.y},
                           {vertex.color.r, vertex.color.g, vertex.color.b, vertex.color.a},
                           {vertex.u, vertex.v}};
    }
    for (const DrawBatch& batch : list.batches()) {
        // A batch without a texture, or one whose upload failed, is drawn with the vertex colours
        // alone.
        SDL_Texture* texture = batch.texture ? Upload(batch.texture) : nullptr;
        // Indices count from the start of the shared vertex list, so each batch passes the whole
        // array and selects only its run of indices.
        SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                           list.indices().data() + batch.firstIndex, static_cast<int>(batch.indexCount));
    }
    // Textures that nothing holds any more leave the backend now and then, not on every draw.
    if (++drawsSinceSweep >= 120) {
        drawsSinceSweep = 0;
        DropExpired();
    }
}

} // namespace Engine
