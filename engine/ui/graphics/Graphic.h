#pragma once

#include "engine/animation/IAnimatable.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/ui/graphics/VertexHelper.h"

#include <memory>
#include <optional>

namespace Engine {
class Canvas;
class DrawList;
class RectTransform;
} // namespace Engine

namespace Engine::UI {

/// The base of everything a canvas draws: a colour, a texture and geometry in its rectangle that
/// subclasses fill through a vertex helper. The geometry is rebuilt only when marked dirty or when
/// the rectangle changed; the mesh modifiers on the same object then change it in component order.
class Graphic : public Behaviour, public IAnimatable {
public:
    Graphic() : Behaviour(false) {}

    /// The tint of every vertex.
    Color color() const { return tint; }
    void SetColor(Color value);
    /// A tint multiplied in when drawn, without rebuilding (selectables show their state with it).
    Color stateColor() const { return stateTint; }
    void SetStateColor(Color value) { stateTint = value; }
    /// Whether pointer raycasts can hit this graphic.
    bool raycastTarget() const { return raycastTargetValue; }
    void SetRaycastTarget(bool value) { raycastTargetValue = value; }
    /// Whether rectangular masks above it clip it.
    bool maskable() const { return maskableValue; }
    void SetMaskable(bool value) { maskableValue = value; }
    /// Clips drive the tint by channel ("color.r" to "color.a") and its alpha ("alpha").
    bool SetAnimatedFloat(std::string_view property, float value) override;
    /// The tint's channel a clip names, or none.
    std::optional<float> GetAnimatedFloat(std::string_view property) const override;
    /// The texture drawn; the plain white texture by default.
    virtual std::shared_ptr<Texture> mainTexture() const;

    /// The object's rectangle transform, or none when it has a plain transform.
    std::shared_ptr<RectTransform> rectTransform() const;
    /// The nearest canvas at or above the object, or none.
    std::shared_ptr<Canvas> canvas() const;
    /// The rectangle the geometry fills, in local units.
    Rect GetPixelAdjustedRect() const;

    /// Marks the geometry for rebuilding before the next draw.
    void SetVerticesDirty() { verticesDirty = true; }
    /// Marks the texture as changed (the geometry's UVs may follow it).
    void SetMaterialDirty() { verticesDirty = true; }
    /// Asks for a layout pass before the next draw.
    void SetLayoutDirty();
    /// All of the above.
    void SetAllDirty();
    /// True when the geometry will be rebuilt before it is drawn next.
    bool IsVerticesDirty() const { return verticesDirty; }

    /// The geometry as drawn, rebuilt first when dirty or when the rectangle changed.
    const VertexHelper& geometry();
    /// Rebuilds the geometry now.
    void Rebuild();
    /// Whether a point in the object's local space hits the graphic (by default: inside its rectangle).
    virtual bool Raycast(Vector2 localPoint) const;

    /// Appends the geometry mapped to target pixels, its alpha multiplied, clipped to a pixel
    /// rectangle (from the target's top-left) when given; geometry wholly outside is skipped.
    void AppendTo(DrawList& list, const Matrix4x4& toPixels, float alpha, const std::optional<Rect>& clip);

    /// Reads "color", "raycastTarget" and "maskable".
    void SetFields(const FieldValues& fields) override;

protected:
    /// Fills the geometry; the base fills the rectangle in the graphic's colour.
    virtual void OnPopulateMesh(VertexHelper& helper);
    /// True when the geometry must be rebuilt although nothing marked it (a label whose canvas
    /// scale changed).
    virtual bool NeedsRebuild() const { return false; }
    void OnEnable() override { SetAllDirty(); }
    void OnDisable() override { SetLayoutDirty(); }

private:
    Color tint = Color::white();
    Color stateTint = Color::white();
    bool raycastTargetValue = true;
    bool maskableValue = true;
    bool verticesDirty = true;
    Rect builtRect{0, 0, -1, -1};
    VertexHelper built;
};

} // namespace Engine::UI
