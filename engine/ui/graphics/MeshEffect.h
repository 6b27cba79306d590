#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/ui/graphics/VertexHelper.h"

namespace Engine::UI {

class Graphic;

/// Something that changes a graphic's geometry after the graphic filled it.
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    /// Changes the geometry in place.
    virtual void ModifyMesh(VertexHelper& helper) = 0;
};

/// A mesh modifier component: switching it on or off, or changing it, rebuilds its graphic.
class BaseMeshEffect : public Behaviour, public IMeshModifier {
public:
    BaseMeshEffect() : Behaviour(false) {}
    /// The graphic on the same object, or none.
    std::shared_ptr<Graphic> graphic() const;

protected:
    /// Marks the graphic's geometry dirty.
    void Refresh() const;
    void OnEnable() override { Refresh(); }
    void OnDisable() override { Refresh(); }
};

/// Draws a recoloured copy of the geometry behind it, moved by a distance (a drop shadow).
class Shadow : public BaseMeshEffect {
public:
    /// The copy's colour.
    Color effectColor() const { return colorValue; }
    void SetEffectColor(Color value);
    /// The copy's offset in rectangle units.
    Vector2 effectDistance() const { return distanceValue; }
    void SetEffectDistance(Vector2 value);
    /// Whether the copy's alpha is multiplied by the original vertex's alpha.
    bool useGraphicAlpha() const { return graphicAlpha; }
    void SetUseGraphicAlpha(bool value);

    void ModifyMesh(VertexHelper& helper) override;
    /// Reads "effectColor", "effectDistance" and "useGraphicAlpha".
    void SetFields(const FieldValues& fields) override;

protected:
    /// Adds a copy of the first vertexCount vertices (and the triangles among them) behind the
    /// geometry, offset and recoloured.
    void AddShadowCopy(VertexHelper& helper, int vertexCount, int indexCount, Vector2 offset) const;

private:
    Color colorValue{0, 0, 0, 0.5f};
    Vector2 distanceValue{1, -1};
    bool graphicAlpha = true;
};

/// Four shadow copies around the geometry, one towards each corner (an outline).
class Outline : public Shadow {
public:
    void ModifyMesh(VertexHelper& helper) override;
};

} // namespace Engine::UI
