#pragma once

#include "engine/render/Sprite.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::UI {

/// Named sprites cut from one texture, read from a ".ks" file beside the texture's PNG:
/// "texture" (the PNG's name), "pixelsPerUnit", and "sprites", each with "name", "rect"
/// ("x" + "x" + "y" + "x" + "width" + "x" + "height" in pixels from the texture's top-left),
/// "border" (left, bottom, right, top), "pivot" and an optional own "pixelsPerUnit".
class SpriteSheet {
public:
    /// A sheet from its text over a texture; entries with a bad rectangle are skipped with an error,
    /// a text that cannot be read gives none.
    static std::shared_ptr<SpriteSheet> Parse(std::string_view text, std::shared_ptr<Texture> texture);
    /// The sheet "<name>.ks" from the texture folder with its texture, loaded once; none when absent.
    static std::shared_ptr<SpriteSheet> Find(const std::string& name);
    /// A sprite by "sheet/sprite", or a whole texture by its name; none (with an error) when absent.
    static std::shared_ptr<Sprite> FindSprite(std::string_view name);
    /// Forgets the loaded sheets (after the texture folder changed).
    static void ClearCache();

    /// The sprites in file order.
    const std::vector<std::shared_ptr<Sprite>>& sprites() const { return spriteList; }
    /// The sprite of that name, or none.
    std::shared_ptr<Sprite> Get(std::string_view name) const;
    /// The texture the sprites are cut from.
    const std::shared_ptr<Texture>& texture() const { return sheetTexture; }

private:
    std::shared_ptr<Texture> sheetTexture;
    std::vector<std::shared_ptr<Sprite>> spriteList;
};

} // namespace Engine::UI
