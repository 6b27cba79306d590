#pragma once

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/LayoutInterfaces.h"
#include "framework/ui/graphics/SpriteGraphic.h"

namespace Korvane::UI {

/// A UI graphic that draws one sprite (or its override) and asks the layout for no size of its
/// own; a new sprite rebuilds it.
class SpriteSlotGraphic : public Engine::UI::Graphic, public Engine::UI::ILayoutElement {
public:
    const std::shared_ptr<Engine::Sprite>& sprite() const { return sprites.sprite(); }
    /// Sets the sprite; a different one rebuilds the graphic.
    void SetSprite(std::shared_ptr<Engine::Sprite> value);
    const std::shared_ptr<Engine::Sprite>& overrideSprite() const { return sprites.overrideSprite(); }
    /// Sets the override sprite; a different one rebuilds the graphic.
    void SetOverrideSprite(std::shared_ptr<Engine::Sprite> value);
    std::shared_ptr<Engine::Texture> mainTexture() const override { return sprites.texture(); }

    float minWidth() const override { return 0; }
    float preferredWidth() const override { return 0; }
    float minHeight() const override { return 0; }
    float preferredHeight() const override { return 0; }

protected:
    SpriteSlots sprites;
};

} // namespace Korvane::UI
