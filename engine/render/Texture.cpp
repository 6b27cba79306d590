/*
 * Holds images as byte colours and moves them to and from PNG files through SDL_image. Find reads
 * just a file's header and shares one texture per name; the first use of the pixels then runs
 * Decode, which loads the file once through LoadPNG. GetPixel, pixels and the pixel setters call
 * Decode before they touch pixelData, since a found texture has none until then. Changes to the
 * pixels or the filter raise changeCount, which tells backends to upload again.
 */
#include "engine/render/Texture.h"

#include "engine/platform/ApplicationPaths.h"
#include "engine/platform/Debug.h"
#include "engine/render/PixelRows.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <utility>

namespace Engine {
namespace {

// The counter is atomic, so textures made on different threads still get different ids, from 1
// upwards.
std::uint64_t NextTextureId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

struct TextureFolder {
    std::string folder;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> loaded;
};

TextureFolder& Folder() {
    static TextureFolder state;
    return state;
}

// The size a PNG file's header gives (the signature, then the IHDR chunk with the width and height
// big-endian); none for a file that is not a PNG.
std::optional<std::pair<int, int>> PngSize(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    unsigned char header[24] = {};
    // Bytes 0 to 7 are the signature, 8 to 11 the chunk length, 12 to 15 "IHDR", 16 to 19 the
    // width and 20 to 23 the height. A file shorter than these 24 bytes fails the read and gives
    // none.
    if (!file.read(reinterpret_cast<char*>(header), sizeof header)) return std::nullopt;
    static constexpr unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (std::memcmp(header, signature, sizeof signature) != 0 || std::memcmp(header + 12, "IHDR", 4) != 0)
        return std::nullopt;
    const auto word = [&](int at) {
        // Bytes 0, 0, 1, 44 give 1 * 256 + 44 = 300.
        return (std::uint32_t(header[at]) << 24) | (std::uint32_t(header[at + 1]) << 16) |
               (std::uint32_t(header[at + 2]) << 8) | std::uint32_t(header[at + 3]);
    };
    const std::uint32_t width = word(16), height = word(20);
    // Larger than any picture the game draws, and the product would not fit the pixel count.
    constexpr std::uint32_t largest = 1u << 14;
    if (width == 0 || height == 0 || width > largest || height > largest) return std::nullopt;
    return std::make_pair(static_cast<int>(width), static_cast<int>(height));
}

} // namespace

Texture::Texture(Deferred, int width, int height, std::string path)
    : textureWidth(width), textureHeight(height), pendingPath(std::move(path)), decoded(false),
      textureId(NextTextureId()) {}

void Texture::Decode() const {
    // The acquire load pairs with the release store below: a thread that sees true also sees the
    // finished pixelData, without entering call_once. Threads that arrive during the first decode
    // wait in call_once until it is done.
    if (decoded.load(std::memory_order_acquire)) return;
    std::call_once(decodeOnce, [this] {
        const std::size_t count = static_cast<std::size_t>(textureWidth) * static_cast<std::size_t>(textureHeight);
        const auto read = LoadPNG(pendingPath);
        // LoadPNG builds an ordinary texture that counts as decoded from the start, so its
        // SetPixels finds nothing to decode. The size must match the header's, as width, height
        // and the pixel index already rely on it.
        if (read && read->width() == textureWidth && read->height() == textureHeight) {
            pixelData = std::move(read->pixelData);
        } else {
            // The header promised a picture the file does not hold: it draws as nothing.
            if (read) Debug::LogError("The image " + pendingPath + " is not of the size its header gives");
            pixelData.assign(count, Color32{0, 0, 0, 0});
        }
        pendingPath.clear();
        decoded.store(true, std::memory_order_release);
    });
}

bool Texture::IsDecoded() const { return decoded.load(std::memory_order_acquire); }

const std::vector<Color32>& Texture::pixels() const {
    Decode();
    return pixelData;
}

// Members are initialised in declaration order, so the pixel count uses the corrected sizes: 0 by
// 5 becomes 1 by 5 with 5 pixels.
Texture::Texture(int width, int height, Color32 fill)
    : textureWidth(width > 0 ? width : 1), textureHeight(height > 0 ? height : 1),
      pixelData(static_cast<std::size_t>(textureWidth) * static_cast<std::size_t>(textureHeight), fill),
      textureId(NextTextureId()) {}

std::shared_ptr<Texture> Texture::LoadPNG(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        Debug::LogError("Cannot read the image " + path + ": " + IMG_GetError());
        return nullptr;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!converted) {
        Debug::LogError("Cannot convert the image " + path + ": " + SDL_GetError());
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(converted->w, converted->h);
    SDL_LockSurface(converted);
    // Rows are read with the surface's pitch, which may exceed width * 4 bytes, and copied out
    // before the surface is freed.
    std::vector<Color32> pixels = ReadPixelRows(converted->pixels, converted->w, converted->h, converted->pitch);
    SDL_UnlockSurface(converted);
    SDL_FreeSurface(converted);
    texture->SetPixels(std::move(pixels));
    texture->SetName(std::filesystem::path(path).stem().string());
    return texture;
}

bool Texture::SavePNG(const std::string& path, int width, int height, const std::vector<Color32>& pixels) {
    if (width <= 0 || height <= 0 ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        Debug::LogError("Cannot write the image " + path + ": the pixels do not match the size");
        return false;
    }
    // SDL borrows the pixels instead of copying them and takes a writable pointer, so this copy
    // must outlive the surface.
    std::vector<Color32> copy = pixels;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(copy.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Debug::LogError("Cannot write the image " + path + ": " + SDL_GetError());
        return false;
    }
    const bool written = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!written) Debug::LogError("Cannot write the image " + path + ": " + IMG_GetError());
    return written;
}

void Texture::SetFolder(std::string folder) {
    Folder().folder = std::move(folder);
    // Textures already handed out live on with their holders, and those not yet decoded still read
    // their old full path.
    Folder().loaded.clear();
}

std::string Texture::FolderPath() {
    const TextureFolder& state = Folder();
    return state.folder.empty() ? (ApplicationPaths::ContentFolder() / "Textures").string() : state.folder;
}

std::shared_ptr<Texture> Texture::Find(const std::string& name) {
    TextureFolder& state = Folder();
    const auto known = state.loaded.find(name);
    if (known != state.loaded.end()) return known->second;
    // A name is a file name below the folder, never a way out of it.
    const std::filesystem::path relative(name + ".png");
    if (name.empty() || relative.is_absolute() || name.find("..") != std::string::npos) {
        Debug::LogError("Not a texture name: " + name);
        return nullptr;
    }
    const std::filesystem::path path = std::filesystem::path(FolderPath()) / relative;
    const auto size = PngSize(path);
    // Failures are not kept, so a later call with the same name looks at the file again.
    if (!size) {
        Debug::LogError("Cannot read the image " + path.string() + ": missing or not a PNG file");
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(Deferred{}, size->first, size->second, path.string());
    texture->SetName(name);
    state.loaded.emplace(name, texture);
    return texture;
}

std::shared_ptr<Texture> Texture::White() {
    static const auto white = [] {
        auto texture = std::make_shared<Texture>(1, 1);
        texture->SetName("White");
        return texture;
    }();
    return white;
}

void Texture::SetFilterMode(FilterMode value) {
    if (filter == value) return;
    filter = value;
    ++changeCount;
}

Color32 Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= textureWidth || y >= textureHeight) return {0, 0, 0, 0};
    Decode();
    return pixelData[static_cast<std::size_t>(y * textureWidth + x)];
}

void Texture::SetPixel(int x, int y, Color32 color) {
    if (x < 0 || y < 0 || x >= textureWidth || y >= textureHeight) return;
    // Decoding first matters for writes too: a decode after the write would replace the edited
    // pixels with the file's.
    Decode();
    pixelData[static_cast<std::size_t>(y * textureWidth + x)] = color;
    ++changeCount;
}

void Texture::SetPixels(std::vector<Color32> pixels) {
    // An undecoded texture has an empty pixelData, so without this the length check below would
    // refuse a list that fits.
    Decode();
    if (pixels.size() != pixelData.size()) {
        Debug::LogError("The pixels do not match the texture's size");
        return;
    }
    pixelData = std::move(pixels);
    ++changeCount;
}

} // namespace Engine
