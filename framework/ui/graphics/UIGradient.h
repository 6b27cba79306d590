#pragma once

#include "engine/math/Gradient.h"
#include "engine/ui/graphics/MeshEffect.h"

#include <cstdint>

namespace Korvane::UI {

/// Recolours the geometry of its graphic with a linear or radial gradient over the geometry's
/// bounds, multiplied into the vertex colours or replacing them.
class UIGradient : public Engine::UI::BaseMeshEffect {
public:
    /// The shape of the gradient.
    enum class Type : std::int32_t { Linear = 0, Radial = 1 };

    Type GradientType = Type::Linear;
    /// Moves the gradient's start away from the centre.
    Engine::Vector2 offset;
    /// Direction of a linear gradient in degrees (0: left to right).
    float angle = 0;
    /// Stretches the gradient.
    float scale = 1;
    bool multiply = true;
    /// The colours along the gradient, 0 to 1.
    Engine::Gradient gradient;

    void ModifyMesh(Engine::UI::VertexHelper& helper) override;
    /// Rebuilds the graphic's geometry.
    void Refresh() const { BaseMeshEffect::Refresh(); }
    /// Reads "gradientType", "offset", "angle", "scale", "multiply", "from" and "to" (two colours
    /// for a two-key gradient).
    void SetFields(const Engine::FieldValues& fields) override;
};

} // namespace Korvane::UI

namespace Korvane::Sorvel::UI {

/// Recolours the geometry of its graphic from a start colour to an end colour, bottom to top or
/// left to right.
class UIGradientLegacy : public Engine::UI::BaseMeshEffect {
public:
    /// The axis of the gradient.
    enum class Type : std::int32_t { Vertical = 0, Horizontal = 1 };

    Type GradientType = Type::Vertical;
    /// Shifts the ramp along the axis, as a share of the geometry's extent.
    float Offset = 0;
    bool multiply = true;

    /// The top (vertical) or left (horizontal) colour.
    Engine::Color StartColor() const { return startColor; }
    /// Stores a different colour and rebuilds.
    void SetStartColor(Engine::Color value);
    /// The bottom (vertical) or right (horizontal) colour.
    Engine::Color EndColor() const { return endColor; }
    /// Stores a different colour and rebuilds.
    void SetEndColor(Engine::Color value);

    void ModifyMesh(Engine::UI::VertexHelper& helper) override;
    /// Rebuilds the graphic's geometry.
    void Refresh() const { BaseMeshEffect::Refresh(); }
    /// Reads "gradientType", "offset", "multiply", "startColor" and "endColor".
    void SetFields(const Engine::FieldValues& fields) override;

private:
    Engine::Color startColor = Engine::Color::white();
    Engine::Color endColor = Engine::Color::black();
};

} // namespace Korvane::Sorvel::UI

namespace Korvane::UI {

/// An outline made of shadow copies of the geometry spread around a circle of radius outlineSize
/// (shifted by the effect distance), all behind the graphic's own geometry.
class UIOutline2 : public Engine::UI::Shadow {
public:
    float outlineSize = 0.1f;
    int sides = 9;

    void ModifyMesh(Engine::UI::VertexHelper& helper) override;
    /// Reads "outlineSize", "sides" and the shadow's keys.
    void SetFields(const Engine::FieldValues& fields) override;
};

} // namespace Korvane::UI
