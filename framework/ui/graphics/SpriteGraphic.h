#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <memory>

namespace Korvane::UI {

/// The sprite and override sprite of a graphic that draws a sprite's texture: the override wins,
/// and with neither the graphic draws the toolkit's plain white texture.
class SpriteSlots {
public:
    /// The sprite.
    const std::shared_ptr<Engine::Sprite>& sprite() const { return m_Sprite; }
    /// Stores a different sprite; true when it changed.
    bool SetSprite(std::shared_ptr<Engine::Sprite> value);
    /// The sprite used instead of the sprite when set.
    const std::shared_ptr<Engine::Sprite>& overrideSprite() const { return m_OverrideSprite; }
    /// Stores a different override sprite; true when it changed.
    bool SetOverrideSprite(std::shared_ptr<Engine::Sprite> value);
    /// The sprite drawn: the override, else the sprite, else none.
    const std::shared_ptr<Engine::Sprite>& activeSprite() const {
        return m_OverrideSprite ? m_OverrideSprite : m_Sprite;
    }
    /// The texture drawn.
    std::shared_ptr<Engine::Texture> texture() const;

private:
    std::shared_ptr<Engine::Sprite> m_Sprite;
    std::shared_ptr<Engine::Sprite> m_OverrideSprite;
};

/// A sprite's region as texture coordinates from the texture's bottom-left: the whole region and
/// the part inside its slicing border.
struct SpriteUV {
    Engine::Rect outer;
    Engine::Rect inner;
    /// The coordinates of a sprite (the unit square without one).
    static SpriteUV Of(const Engine::Sprite* sprite);
};

} // namespace Korvane::UI
