/*
 * Looks up, stores and copies a palette's colours, and paints views with them. Lookup never fails:
 * an ID outside the list gives white, which Repaint then applies like any other colour.
 */
#include "game/board/colors/ItemColorPalette.h"

#include "engine/render/SpriteRenderer.h"
#include "framework/serialization/packers/EnginePackers.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"

namespace KMatchThree::Core {

Engine::Color ItemColorPalette::Get(std::int32_t id) const {
    // The negative test comes before the cast, which would turn -1 into a huge index. With four
    // colours, IDs 0 to 3 are found and 4 gives white.
    if (id < 0 || static_cast<std::size_t>(id) >= colors.size()) return Engine::Color::white();
    return colors[static_cast<std::size_t>(id)];
}

void ItemColorPalette::Serialize(Korvane::Serialization::Writer& writer) const {
    LevelContent::Serialize(writer);
    writer.Write("color", colors);
}

void ItemColorPalette::Deserialize(const Korvane::Serialization::Reader& reader) {
    LevelContent::Deserialize(reader);
    if (reader.FindEntry("color")) colors = reader.ReadCollection<Engine::Color>("color").ToVector();
}

bool ItemColorPalette::CopyFieldsFrom(const ItemColorPalette& from) {
    if (!LevelContent::CopyFieldsFrom(from)) return false;
    colors.clear();
    colors.reserve(from.colors.size());
    for (const Engine::Color& color : from.colors) {
        // Each colour goes through the packer, so the copy holds what its text form would give
        // back. On failure the colours before the failing one stay in this palette, so a false
        // result means a partly filled copy.
        const auto written = Korvane::Serialization::EngineColorPacker::Reread(color);
        if (!written) return false;
        colors.push_back(*written);
    }
    return true;
}

void ItemColorPaletteExtensions::Repaint(const std::shared_ptr<Engine::GameObject>& view,
                                         const ItemColorPalette& palette, const ItemColorInfo& colorInfo) {
    if (!view) return;
    // Only the ID is used, not the kind: a colour with ID 0, such as None or Universal, paints
    // with the palette's first colour.
    const Engine::Color color = palette.Get(colorInfo.ID);
    // The sprites of a piece's body are its repaintable graphics.
    for (const auto& sprite : view->GetComponentsInChildren<Engine::SpriteRenderer>(true)) sprite->SetColor(color);
}

} // namespace KMatchThree::Core
