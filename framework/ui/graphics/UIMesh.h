#pragma once

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/LayoutInterfaces.h"
#include "framework/ui/graphics/SpriteGraphic.h"

#include <memory>

namespace Engine {
class Mesh;
}

/// Draws an engine mesh fitted into its rectangle, optionally mirrored, keeping the mesh's aspect
/// unless told not to.
class UIMesh : public Engine::UI::Graphic, public Engine::UI::ILayoutElement {
public:
    bool flipHorizontal = false;
    bool flipVertical = false;
    bool preserveAspect = true;

    /// The mesh drawn (none draws the rectangle).
    const std::shared_ptr<Engine::Mesh>& mesh() const { return shape; }
    /// Sets the mesh and rebuilds the graphic.
    void SetMesh(std::shared_ptr<Engine::Mesh> value);
    const std::shared_ptr<Engine::Sprite>& sprite() const { return sprites.sprite(); }
    /// Sets the sprite; a different one rebuilds the graphic.
    void SetSprite(std::shared_ptr<Engine::Sprite> value);
    const std::shared_ptr<Engine::Sprite>& overrideSprite() const { return sprites.overrideSprite(); }
    /// Sets the override sprite; a different one rebuilds the graphic.
    void SetOverrideSprite(std::shared_ptr<Engine::Sprite> value);
    std::shared_ptr<Engine::Texture> mainTexture() const override { return sprites.texture(); }

    float minWidth() const override { return 0; }
    /// The mesh's bounds width (0 without a mesh).
    float preferredWidth() const override;
    float minHeight() const override { return 0; }
    /// The mesh's bounds height (0 without a mesh).
    float preferredHeight() const override;

    /// Reads "flipHorizontal", "flipVertical", "preserveAspect" and the graphic's keys.
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    void OnPopulateMesh(Engine::UI::VertexHelper& helper) override;

private:
    std::shared_ptr<Engine::Mesh> shape;
    Korvane::UI::SpriteSlots sprites;
};
