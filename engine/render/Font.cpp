/*
 * Opens font faces on demand through SDL_ttf, keeps them by size and style, and turns text into
 * white textures or measurements. Loading starts the library and opens one face before a font
 * object exists; later calls look up or open a face, let SDL_ttf draw or measure, and hand drawn
 * surfaces to one shared conversion. The const methods still add to the font's cache of faces.
 * When no face can be opened, callers get null or zero.
 */
#include "engine/render/Font.h"

#include "engine/platform/Debug.h"
#include "engine/render/PixelRows.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <vector>

namespace Engine {

/// The opened faces of one font family, one per pixel size and style.
struct Font::Faces {
    // The maps own their faces, and the destructor closes each one. A regular face that stands in
    // for a style is not stored in the second map, since it would then be closed twice.
    std::map<int, TTF_Font*> bySize;
    std::map<std::pair<int, int>, TTF_Font*> styled;
    ~Faces() {
        for (auto& entry : bySize) TTF_CloseFont(entry.second);
        for (auto& entry : styled) TTF_CloseFont(entry.second);
    }
};

namespace {

bool EnsureTtf() {
    // The static runs this once and remembers the outcome, so a failed start is logged a single
    // time and not tried again.
    static const bool ready = [] {
        if (TTF_WasInit() || TTF_Init() == 0) return true;
        Debug::LogError(std::string("Cannot start the font renderer: ") + TTF_GetError());
        return false;
    }();
    return ready;
}

TTF_Font* Face(const std::string& file, Font::Faces& faces, int pixelSize) {
    // Clamping comes before the lookup, so a request for 5000 shares the face kept for 1024. A
    // face that fails to open is not remembered; the next request tries the file again.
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

/// The family's own file for a style, or none when only the regular file exists.
std::string StyleFile(const std::string& file, FontStyle style) {
    if (style == FontStyle::Normal) return file;
    const std::filesystem::path path(file);
    const std::string stem = path.stem().string();
    const char* const bold[] = {"-Bold"};
    const char* const italic[] = {"-Oblique", "-Italic"};
    const char* const both[] = {"-BoldOblique", "-BoldItalic"};
    std::vector<const char*> suffixes;
    if (style == FontStyle::Bold) suffixes.assign(std::begin(bold), std::end(bold));
    if (style == FontStyle::Italic) suffixes.assign(std::begin(italic), std::end(italic));
    if (style == FontStyle::BoldAndItalic) suffixes.assign(std::begin(both), std::end(both));
    // The first existing file wins: for "Name.ttf" in italic, "Name-Oblique.ttf" is tried before
    // "Name-Italic.ttf", both in the regular file's folder.
    for (const char* suffix : suffixes) {
        const auto candidate = path.parent_path() / (stem + suffix + path.extension().string());
        if (std::filesystem::exists(candidate)) return candidate.string();
    }
    return {};
}

TTF_Font* StyledFace(const std::string& file, Font::Faces& faces, int pixelSize, FontStyle style) {
    if (style == FontStyle::Normal) return Face(file, faces, pixelSize);
    const int size = std::clamp(pixelSize, 1, 1024);
    // The style is part of the key because a style set on a face stays with it; bold and regular
    // text of one size therefore need separate faces.
    const auto key = std::make_pair(size, static_cast<int>(style));
    if (const auto known = faces.styled.find(key); known != faces.styled.end()) return known->second;
    const std::string own = StyleFile(file, style);
    TTF_Font* face = TTF_OpenFont((own.empty() ? file : own).c_str(), size);
    // Text still appears, in the regular face, when the styled one cannot be opened.
    if (!face) return Face(file, faces, pixelSize);
    // Styles are synthesised only on the regular file; a real bold file is already bold and would
    // be thickened again.
    if (own.empty())
        TTF_SetFontStyle(face,
                         (style == FontStyle::Bold || style == FontStyle::BoldAndItalic ? TTF_STYLE_BOLD : 0) |
                             (style == FontStyle::Italic || style == FontStyle::BoldAndItalic ? TTF_STYLE_ITALIC : 0));
    faces.styled.emplace(key, face);
    return face;
}

// Takes ownership of the surface and frees it once converted, so callers can pass the result of a
// draw call directly. A null surface is reported here, which spares them their own check.
std::shared_ptr<Texture> SurfaceTexture(SDL_Surface* drawn) {
    if (!drawn) {
        Debug::LogError(std::string("Cannot draw the text: ") + TTF_GetError());
        return nullptr;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
    if (!converted) return nullptr;
    auto texture = std::make_shared<Texture>(converted->w, converted->h);
    SDL_LockSurface(converted);
    // The pitch is passed along because a surface row may take more bytes than its pixels need.
    std::vector<Color32> pixels = ReadPixelRows(converted->pixels, converted->w, converted->h, converted->pitch);
    SDL_UnlockSurface(converted);
    SDL_FreeSurface(converted);
    texture->SetPixels(std::move(pixels));
    texture->SetName("Text");
    return texture;
}

} // namespace

Font::Font(std::string path, std::unique_ptr<Faces> faces) : file(std::move(path)), faces(std::move(faces)) {}

Font::~Font() = default;

std::shared_ptr<Font> Font::Load(const std::string& path) {
    if (!EnsureTtf()) return nullptr;
    auto faces = std::make_unique<Faces>();
    // Opening one face up front makes an unreadable file fail here instead of at the first draw;
    // the face stays cached for text of size 16.
    if (!Face(path, *faces, 16)) return nullptr;
    return std::make_shared<Font>(path, std::move(faces));
}

std::shared_ptr<Font> Font::Default() {
    // The search runs once, and its result, found or not, holds for the rest of the program.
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
    // White lets the vertex colour tint the text freely. A wrap width of 0 breaks lines only at
    // newlines.
    return SurfaceTexture(TTF_RenderUTF8_Blended_Wrapped(face, text.c_str(), SDL_Color{255, 255, 255, 255}, 0));
}

int Font::Ascent(int pixelSize) const {
    TTF_Font* face = Face(file, *faces, pixelSize);
    return face ? TTF_FontAscent(face) : 0;
}

int Font::MeasureWidth(const std::string& text, int pixelSize, FontStyle style) const {
    TTF_Font* face = StyledFace(file, *faces, pixelSize, style);
    int width = 0, height = 0;
    // The tests run left to right, so SDL_ttf is reached only with a face and some text.
    if (!face || text.empty() || TTF_SizeUTF8(face, text.c_str(), &width, &height) != 0) return 0;
    return width;
}

std::shared_ptr<Texture> Font::RenderLine(const std::string& text, int pixelSize, FontStyle style) const {
    if (text.empty()) return nullptr;
    TTF_Font* face = StyledFace(file, *faces, pixelSize, style);
    if (!face) return nullptr;
    return SurfaceTexture(TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{255, 255, 255, 255}));
}

Vector2 Font::MeasureText(const std::string& text, int pixelSize) const {
    TTF_Font* face = Face(file, *faces, pixelSize);
    if (!face || text.empty()) return {};
    int widest = 0;
    int lines = 0;
    std::istringstream stream(text);
    // Empty lines add height but no width: "ab", an empty line and "cdef" count as 3 lines, as
    // wide as the wider of the two words.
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
