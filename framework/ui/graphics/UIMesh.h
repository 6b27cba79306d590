#pragma once

#include "framework/ui/graphics/SpriteSlotGraphic.h"

#include <memory>

namespace Engine {
class Mesh;
}

/// Draws an engine mesh fitted into its rectangle, optionally mirrored, keeping the mesh's aspect
/// unless told not to.
class UIMesh : public Korvane::UI::SpriteSlotGraphic {
public:
    bool flipHorizontal = false;
    bool flipVertical = false;
    bool preserveAspect = true;

    /// The mesh drawn (none draws the rectangle).
    const std::shared_ptr<Engine::Mesh>& mesh() const { return shape; }
    /// Sets the mesh and rebuilds the graphic.
    void SetMesh(std::shared_ptr<Engine::Mesh> value);
    /// The mesh's bounds width (0 without a mesh).
    float preferredWidth() const override;
    /// The mesh's bounds height (0 without a mesh).
    float preferredHeight() const override;

    /// Reads "flipHorizontal", "flipVertical", "preserveAspect" and the graphic's keys.
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    void OnPopulateMesh(Engine::UI::VertexHelper& helper) override;

private:
    std::shared_ptr<Engine::Mesh> shape;
};
