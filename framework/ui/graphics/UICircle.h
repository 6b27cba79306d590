#pragma once

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/LayoutInterfaces.h"
#include "framework/ui/graphics/SpriteGraphic.h"

/// A filled circle with a soft rim, as large as the shorter side of its rectangle and placed on its
/// pivot's side.
class UICircle : public Engine::UI::Graphic, public Engine::UI::ILayoutElement {
public:
    /// Outline points (at least 3 are used).
    int segments = 64;
    /// Width of the soft rim.
    float smoothBorderSize = 1;
    /// The rim's outer colour.
    static constexpr Engine::Color borderColor{1, 1, 1, 0};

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

    /// Reads "segments", "smoothBorderSize" and the graphic's keys.
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    void OnPopulateMesh(Engine::UI::VertexHelper& helper) override;

private:
    Korvane::UI::SpriteSlots sprites;
};
