#include "engine/render/Font.h"

#include "engine/platform/Debug.h"
#include "engine/render/PixelRows.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>

namespace Engine {

/// The opened faces of one font file, one per pixel size.
struct Font::Faces {
    std::map<int, TTF_Font*> bySize;
    ~Faces() {
        for (auto& entry : bySize) TTF_CloseFont(entry.second);
    }
};

namespace {

bool EnsureTtf() {
    static const bool ready = [] {
        if (TTF_WasInit() || TTF_Init() == 0) return true;
        Debug::LogError(std::string("Cannot start the font renderer: ") + TTF_GetError());
        return false;
    }();
    return ready;
}

TTF_Font* Face(const std::string& file, Font::Faces& faces, int pixelSize) {
    const int size = std::clamp(pixelSize, 1, 1024);
    auto known = faces.bySize.find(size);
    if (known != faces.bySize.end()) return known->second;
    TTF_Font* face = TTF_OpenFont(file.c_str(), size);
    if (!face) {
        Debug::LogError("Cannot read the font " + file + ": " + TTF_GetError());
        return nullptr;
    }
    faces.bySize.emplace(size, face);
    return face;
}

} // namespace

Font::Font(std::string path, std::unique_ptr<Faces> faces) : file(std::move(path)), faces(std::move(faces)) {}

Font::~Font() = default;

std::shared_ptr<Font> Font::Load(const std::string& path) {
    if (!EnsureTtf()) return nullptr;
    auto faces = std::make_unique<Faces>();
    if (!Face(path, *faces, 16)) return nullptr;
    return std::make_shared<Font>(path, std::move(faces));
}

std::shared_ptr<Font> Font::Default() {
    static const std::shared_ptr<Font> font = []() -> std::shared_ptr<Font> {
        const char* candidates[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                    "/usr/share/fonts/dejavu/DejaVuSans.ttf", "/usr/share/fonts/TTF/DejaVuSans.ttf"};
        for (const char* candidate : candidates)
            if (std::filesystem::exists(candidate)) return Load(candidate);
        Debug::LogError("The default font DejaVu Sans is not installed (Debian: fonts-dejavu-core)");
        return nullptr;
    }();
    return font;
}

std::shared_ptr<Texture> Font::RenderText(const std::string& text, int pixelSize) const {
    if (text.empty()) return nullptr;
    TTF_Font* face = Face(file, *faces, pixelSize);
    if (!face) return nullptr;
    SDL_Surface* drawn = TTF_RenderUTF8_Blended_Wrapped(face, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    if (!drawn) {
        Debug::LogError(std::string("Cannot draw the text: ") + TTF_GetError());
        return nullptr;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
    if (!converted) return nullptr;
    auto texture = std::make_shared<Texture>(converted->w, converted->h);
    SDL_LockSurface(converted);
    std::vector<Color32> pixels = ReadPixelRows(converted->pixels, converted->w, converted->h, converted->pitch);
    SDL_UnlockSurface(converted);
    SDL_FreeSurface(converted);
    texture->SetPixels(std::move(pixels));
    texture->SetName("Text");
    return texture;
}

Vector2 Font::MeasureText(const std::string& text, int pixelSize) const {
    TTF_Font* face = Face(file, *faces, pixelSize);
    if (!face || text.empty()) return {};
    int widest = 0;
    int lines = 0;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line); ++lines) {
        int width = 0, height = 0;
        if (!line.empty() && TTF_SizeUTF8(face, line.c_str(), &width, &height) == 0) widest = std::max(widest, width);
    }
    return {static_cast<float>(widest), static_cast<float>(std::max(lines, 1) * TTF_FontLineSkip(face))};
}

int Font::LineHeight(int pixelSize) const {
    TTF_Font* face = Face(file, *faces, pixelSize);
    return face ? TTF_FontLineSkip(face) : 0;
}

} // namespace Engine
