#pragma once

#include "engine/math/Color.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Engine {

/// How a texture is sampled when drawn larger or smaller than its pixels.
enum class FilterMode { Point = 0, Bilinear = 1 };

/// An image in memory: width x height byte colours, rows from the top. Backends upload it when
/// they first draw it and again after each change.
class Texture {
public:
    /// A texture of the given size, filled with a colour.
    Texture(int width, int height, Color32 fill = {255, 255, 255, 255});

    /// Reads a PNG file; none, with an engine error, when it is missing or unreadable.
    static std::shared_ptr<Texture> LoadPNG(const std::string& path);
    /// The texture "<name>.png" from the texture folder (by default the content folder's
    /// "Textures"), loaded once and then shared; none when absent or not a PNG. Only the size is read
    /// here: the pixels are decoded when first asked for, so a run that never draws never decodes.
    static std::shared_ptr<Texture> Find(const std::string& name);
    /// Sets the folder that Find reads from and forgets loaded ones; an empty folder means the
    /// content folder's "Textures".
    static void SetFolder(std::string folder);
    /// The folder that Find reads from.
    static std::string FolderPath();
    /// A shared 1x1 white texture (untextured meshes draw with it).
    static std::shared_ptr<Texture> White();
    /// Writes byte colours, rows from the top, as a PNG file; false, with an engine error, on failure.
    static bool SavePNG(const std::string& path, int width, int height, const std::vector<Color32>& pixels);

    /// The size in pixels.
    int width() const { return textureWidth; }
    int height() const { return textureHeight; }
    /// The texture's name (the file name without extension for loaded ones).
    const std::string& name() const { return textureName; }
    void SetName(std::string value) { textureName = std::move(value); }
    /// How the texture is sampled.
    FilterMode filterMode() const { return filter; }
    void SetFilterMode(FilterMode value);
    /// The colour at a pixel, x from the left and y from the top; transparent black outside.
    Color32 GetPixel(int x, int y) const;
    /// Sets one pixel; outside the texture nothing happens.
    void SetPixel(int x, int y, Color32 color);
    /// Every pixel, rows from the top.
    const std::vector<Color32>& pixels() const;
    /// False while the pixels of a found texture have not been decoded yet.
    bool IsDecoded() const;
    /// Replaces every pixel; a list of the wrong length is refused with an engine error.
    void SetPixels(std::vector<Color32> pixels);
    /// Grows with every change, so backends know when to upload again.
    std::uint64_t version() const { return changeCount; }
    /// A number unique to this texture within the run.
    std::uint64_t id() const { return textureId; }

private:
    struct Deferred {};

public:
    /// A found texture of the header's size whose file is decoded at the first use of the pixels (made by Find).
    Texture(Deferred, int width, int height, std::string path);

private:
    void Decode() const;

    int textureWidth;
    int textureHeight;
    mutable std::vector<Color32> pixelData;
    // The file still to decode; empty once decoded (or for a texture made in memory).
    mutable std::string pendingPath;
    mutable std::once_flag decodeOnce;
    mutable std::atomic<bool> decoded{true};
    std::string textureName;
    FilterMode filter = FilterMode::Bilinear;
    std::uint64_t changeCount = 0;
    std::uint64_t textureId;
};

} // namespace Engine
