#pragma once

#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "game/board/colors/ItemColorInfo.h"
#include "game/board/content/LevelContent.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace KMatchThree::Core {

/// The colours that palette colour IDs index; a bodiless prototype of the "LevelContent" catalogue.
class ItemColorPalette : public LevelContent {
public:
    /// The colours, written as "color" after the level-content keys.
    std::vector<Engine::Color> colors;

    /// The colour at that index; white for a negative index or one past the end.
    Engine::Color Get(std::int32_t id) const;
    /// ItemColorPalette.
    std::type_index GetContentBaseType() const override { return std::type_index(typeid(ItemColorPalette)); }
    /// The level-content keys, then "color".
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// The level-content keys, then "color" (a missing key keeps the colours).
    void Deserialize(const Korvane::Serialization::Reader& reader) override;
    /// Gives a new palette the fields reading the source's text gives it; false for a colour the text cannot write.
    bool CopyFieldsFrom(const ItemColorPalette& from);
};

/// Painting views with palette colours.
class ItemColorPaletteExtensions {
public:
    /// Tints the view object's repaintable graphics with the palette's colour of the colour's ID.
    static void Repaint(const std::shared_ptr<Engine::GameObject>& view, const ItemColorPalette& palette,
                        const ItemColorInfo& colorInfo);
};

} // namespace KMatchThree::Core
