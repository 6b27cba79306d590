#pragma once

#include "engine/math/Vector.h"
#include "tools/art/ArtCanvas.h"

#include <filesystem>
#include <string>
#include <vector>

namespace KMatchThree::Art {

/// Packs drawn sprites into one texture, row by row, and writes it as "<name>.png" with its sprite
/// sheet "<name>.ks" (rectangles, borders, pivots).
class SpriteSheetWriter {
public:
    explicit SpriteSheetWriter(std::string name, int width = 1024, float pixelsPerUnit = 100)
        : sheetName(std::move(name)), sheetWidth(width), sheetUnits(pixelsPerUnit) {}
    /// Adds a sprite; border is left, bottom, right, top in pixels.
    void Add(const std::string& name, ArtCanvas picture, Engine::Vector4 border = {},
             Engine::Vector2 pivot = {0.5f, 0.5f});
    /// Adds a sprite drawn at its own scale: that many pixels make one world unit.
    void AddScaled(const std::string& name, ArtCanvas picture, float pixelsPerUnit);
    /// Gives the sprite added last its own scale.
    void SetLastPixelsPerUnit(float pixelsPerUnit) {
        if (!entries.empty()) entries.back().pixelsPerUnit = pixelsPerUnit;
    }
    /// Writes both files into a folder; false when either cannot be written.
    bool Write(const std::filesystem::path& folder) const;

private:
    struct Entry {
        std::string name;
        ArtCanvas picture;
        Engine::Vector4 border;
        Engine::Vector2 pivot;
        float pixelsPerUnit = 0;
        int x = 0;
        int y = 0;
    };
    std::string sheetName;
    int sheetWidth;
    float sheetUnits;
    std::vector<Entry> entries;
    int cursorX = 0;
    int cursorY = 0;
    int rowHeight = 0;
};

} // namespace KMatchThree::Art
