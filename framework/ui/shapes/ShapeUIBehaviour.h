#pragma once

#include "engine/animation/IAnimatable.h"
#include "engine/ui/graphics/Graphic.h"
#include "framework/ui/meshes/MeshUIBuilder.h"

#include <optional>

namespace Korvane::Shapes {

/// The base of procedural shapes inside the UI toolkit: it keeps its geometry in a builder, refills
/// it only when marked dirty (or when its rectangle or colour changed since the last fill), and
/// replays it into the toolkit's vertex stream on every toolkit request. Subclasses only fill.
class ShapeUIBehaviour : public Engine::UI::Graphic {
public:
    /// Marks the geometry for refilling at the next toolkit request.
    void SetDirty() { isDirty = true; }
    /// Marks the geometry for refilling and asks the toolkit to rebuild the graphic.
    void Rebuild();
    /// Empties the geometry and asks for a full rebuild.
    virtual void Clear();
    /// Clips drive the tint as on every graphic; subclasses add their own numbers.
    bool SetAnimatedFloat(std::string_view property, float value) override {
        return Engine::UI::Graphic::SetAnimatedFloat(property, value);
    }
    /// The engine's animation applied properties: refill.
    void OnDidApplyAnimationProperties() override { Rebuild(); }
    /// True while a refill is pending.
    bool dirty() const { return isDirty; }
    /// The builder (none before the first fill).
    const std::optional<MeshUIBuilder>& builder() const { return meshBuilder; }

protected:
    void OnPopulateMesh(Engine::UI::VertexHelper& helper) override;
    void OnEnable() override;
    /// Adds the shape's geometry to the cleared builder.
    virtual void FillMesh(MeshUIBuilder& builder) = 0;
    /// True when the shape must refill at this request although nothing marked it.
    virtual bool WantsRefill() { return false; }

private:
    std::optional<MeshUIBuilder> meshBuilder;
    bool isDirty = true;
    std::optional<Engine::Rect> rectTransformRect;
    Engine::Color filledColor;
};

} // namespace Korvane::Shapes
