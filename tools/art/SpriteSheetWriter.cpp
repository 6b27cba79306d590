/*
 * Gives each sprite its place as soon as it is added, filling rows from left to right, and draws
 * nothing until the sheet is saved. Add moves a cursor shared by all calls, so the order of the
 * calls decides the layout. Write only reads that state, and takes both the pixels and the
 * rectangles from the same entries.
 */
#include "tools/art/SpriteSheetWriter.h"

#include "engine/render/Texture.h"
#include "engine/scene/FieldValues.h"

#include <fstream>

namespace KMatchThree::Art {
namespace {

/// Room between sprites, so sampling at one sprite's edge never reads its neighbour.
constexpr int gap = 2;

std::string Number(float value) { return Engine::FieldValues::FormatFloat(value); }

} // namespace

void SpriteSheetWriter::Add(const std::string& name, ArtCanvas picture, Engine::Vector4 border, Engine::Vector2 pivot) {
    // A sprite that ends exactly at the sheet's right edge still fits. Otherwise a new row starts
    // below the tallest sprite of the finished one.
    if (cursorX + picture.width() > sheetWidth) {
        cursorX = 0;
        cursorY += rowHeight + gap;
        rowHeight = 0;
    }
    // The 0 is pixelsPerUnit and means "no scale of its own". The picture is moved away here, so
    // its size is read from the entry from now on.
    Entry entry{name, std::move(picture), border, pivot, 0, cursorX, cursorY};
    cursorX += entry.picture.width() + gap;
    rowHeight = std::max(rowHeight, entry.picture.height());
    entries.push_back(std::move(entry));
}

void SpriteSheetWriter::AddScaled(const std::string& name, ArtCanvas picture, float pixelsPerUnit) {
    Add(name, std::move(picture));
    entries.back().pixelsPerUnit = pixelsPerUnit;
}

bool SpriteSheetWriter::Write(const std::filesystem::path& folder) const {
    // Doubles up to the first power of two that holds the used rows: 300 used pixels give 512, an
    // empty sheet gives 1.
    int height = 1;
    while (height < cursorY + rowHeight) height *= 2;
    ArtCanvas sheet(sheetWidth, height);
    for (const Entry& entry : entries) sheet.Place(entry.picture, entry.x, entry.y);
    std::error_code error;
    // The error code overload does not throw, and the code is not looked at: the saves below
    // decide the result.
    std::filesystem::create_directories(folder, error);
    if (!Engine::Texture::SavePNG((folder / (sheetName + ".png")).string(), sheetWidth, height, sheet.Pixels()))
        return false;
    // Binary mode keeps each "\n" a single byte on Windows too.
    std::ofstream text(folder / (sheetName + ".ks"), std::ios::binary);
    text << " {\n\t\"texture\":\"" << sheetName << "\",\n\t\"pixelsPerUnit\":\"" << Number(sheetUnits)
         << "\",\n\t\"sprites\":{\n";
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const Entry& entry = entries[index];
        text << "\t\t{\n\t\t\t\"name\":\"" << entry.name << "\",\n\t\t\t\"rect\":\"" << entry.x << "x" << entry.y << "x"
             << entry.picture.width() << "x" << entry.picture.height() << "\",\n\t\t\t\"border\":\""
             << Number(entry.border.x) << "x" << Number(entry.border.y) << "x" << Number(entry.border.z) << "x"
             << Number(entry.border.w) << "\",\n\t\t\t\"pivot\":\"" << Number(entry.pivot.x) << "x"
             << Number(entry.pivot.y) << "\"";
        // Sprites without a scale of their own leave the key out, and only the sheet's
        // pixelsPerUnit is written for them.
        if (entry.pixelsPerUnit > 0) text << ",\n\t\t\t\"pixelsPerUnit\":\"" << Number(entry.pixelsPerUnit) << "\"";
        text << "\n\t\t}" << (index + 1 < entries.size() ? "," : "") << "\n";
    }
    text << "\t}\n}";
    return static_cast<bool>(text);
}

} // namespace KMatchThree::Art
