/*
 * Loads sprite sheets by name, cuts their sprites out of a texture and resolves "sheet/sprite"
 * names. FindSprite splits the name and asks Find, which reads the file and passes its text to
 * Parse, then keeps the outcome in one map shared by the whole process. Sheets stay in that map
 * until ClearCache empties it.
 */
#include "engine/ui/sprites/SpriteSheet.h"

#include "engine/platform/Debug.h"
#include "engine/scene/FieldValues.h"
#include "engine/ui/sprites/KeyValueText.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace Engine::UI {
namespace {

std::map<std::string, std::shared_ptr<SpriteSheet>, std::less<>>& Loaded() {
    static std::map<std::string, std::shared_ptr<SpriteSheet>, std::less<>> sheets;
    return sheets;
}

/// Reads "a" + "x" + "b" + "x" + "c" + "x" + "d".
std::optional<Vector4> FourFloats(const std::string& text) {
    FieldValues values;
    values.Set("v", text);
    // This default marks a failed read. It cannot hide a usable rectangle, since Parse refuses a
    // negative x anyway.
    const Vector4 missing{-1e30f, 0, 0, 0};
    const Vector4 read = values.Vector4Value("v", missing);
    if (read == missing) return std::nullopt;
    return read;
}

// Names are joined to the texture folder, and joining a path that starts with a slash would
// replace the folder. Two dots are refused anywhere, so "a..b" fails too, while inner slashes
// pass.
bool SafeName(std::string_view name) {
    return !name.empty() && name.find("..") == std::string_view::npos && name.front() != '/';
}

} // namespace

std::shared_ptr<SpriteSheet> SpriteSheet::Parse(std::string_view text, std::shared_ptr<Texture> texture) {
    const auto root = ParseKeyValueText(text);
    if (!root || !texture) return nullptr;
    auto sheet = std::make_shared<SpriteSheet>();
    sheet->sheetTexture = std::move(texture);
    const float sheetUnits = FieldValues::ParseFloat(root->Text("pixelsPerUnit", "100")).value_or(100);
    const KeyValueEntry* sprites = root->Find("sprites");
    // A text without "sprites" gives an empty sheet; null is kept for unreadable text or a null
    // texture.
    if (!sprites) return sheet;
    const Rect bounds{0, 0, static_cast<float>(sheet->sheetTexture->width()),
                      static_cast<float>(sheet->sheetTexture->height())};
    for (const KeyValueEntry& entry : sprites->entries) {
        const std::string name = entry.Text("name");
        const auto rect = FourFloats(entry.Text("rect"));
        // z and w are the width and height. Touching the edge is allowed: on a texture 64 wide, x
        // 32 with width 32 fits, while x 33 reaches 65 and is skipped.
        if (name.empty() || !rect || rect->z <= 0 || rect->w <= 0 || rect->x < 0 || rect->y < 0 ||
            rect->x + rect->z > bounds.width || rect->y + rect->w > bounds.height) {
            Debug::LogError("A sprite sheet entry has no name or a rectangle outside its texture: " + name);
            continue;
        }
        FieldValues values;
        values.Set("pivot", entry.Text("pivot", "0.5x0.5"));
        values.Set("border", entry.Text("border", "0x0x0x0"));
        // The sprite's own value comes first, then the sheet's, then 100.
        const float units = FieldValues::ParseFloat(entry.Text("pixelsPerUnit")).value_or(sheetUnits);
        auto sprite = Sprite::Create(sheet->sheetTexture, {rect->x, rect->y, rect->z, rect->w},
                                     values.Vector2Value("pivot", {0.5f, 0.5f}), units);
        sprite->SetName(name);
        sprite->SetBorder(values.Vector4Value("border"));
        sheet->spriteList.push_back(std::move(sprite));
    }
    return sheet;
}

std::shared_ptr<SpriteSheet> SpriteSheet::Find(const std::string& name) {
    auto& loaded = Loaded();
    // The stored pointer may be null: a sheet that failed to parse is not read again before
    // ClearCache.
    if (const auto known = loaded.find(name); known != loaded.end()) return known->second;
    if (!SafeName(name)) return nullptr;
    std::ifstream file(std::filesystem::path(Texture::FolderPath()) / (name + ".ks"), std::ios::binary);
    // A missing file is not remembered, so one added later is found by the next call.
    if (!file) return nullptr;
    std::ostringstream text;
    text << file.rdbuf();
    // This first parse only serves to learn the texture's name, which defaults to the sheet's own.
    // Parse reads the text again, and a texture that was not found makes it return null just like
    // a broken text.
    const auto root = ParseKeyValueText(text.str());
    auto texture = root ? Texture::Find(root->Text("texture", name)) : nullptr;
    auto sheet = Parse(text.str(), std::move(texture));
    if (!sheet) Debug::LogError("Cannot read the sprite sheet " + name);
    loaded.emplace(name, sheet);
    return sheet;
}

std::shared_ptr<Sprite> SpriteSheet::FindSprite(std::string_view name) {
    // The first slash splits, so "icons/ui/ok" means the sprite "ui/ok" in the sheet "icons".
    const std::size_t split = name.find('/');
    if (split == std::string_view::npos) {
        auto texture = SafeName(name) ? Texture::Find(std::string(name)) : nullptr;
        // A whole texture gets a new sprite on each call, whereas sprites from a sheet are shared
        // between callers.
        return texture ? Sprite::Create(std::move(texture)) : nullptr;
    }
    const auto sheet = Find(std::string(name.substr(0, split)));
    auto sprite = sheet ? sheet->Get(name.substr(split + 1)) : nullptr;
    if (!sprite) Debug::LogError("Unknown sprite: " + std::string(name));
    return sprite;
}

// Sheets and sprites still held elsewhere live on through their shared pointers.
void SpriteSheet::ClearCache() { Loaded().clear(); }

// With duplicate names the first in file order wins.
std::shared_ptr<Sprite> SpriteSheet::Get(std::string_view name) const {
    for (const auto& sprite : spriteList)
        if (sprite->name() == name) return sprite;
    return nullptr;
}

} // namespace Engine::UI
