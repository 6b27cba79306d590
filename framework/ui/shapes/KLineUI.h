#pragma once

#include "framework/ui/colors/IRepaintTarget.h"
#include "framework/ui/shapes/KLineStyle.h"
#include "framework/ui/shapes/ShapeUIBehaviour.h"

namespace Korvane::Shapes {

/// A thick line through control points inside the UI, in the graphic's colour.
class KLineUI : public ShapeUIBehaviour, public KLineStyle, public Colors::IRepaintTarget {
public:
    /// Appends a point and rebuilds.
    void AddPoint(Engine::Vector2 point);
    /// Replaces the points and rebuilds.
    void SetPoints(std::vector<Engine::Vector2> points);
    /// Moves a point and rebuilds.
    void ChangePoint(int id, Engine::Vector2 point);
    /// Empties the geometry and the points.
    void Clear() override;
    /// The graphic's colour.
    Engine::Color Color() const override { return color(); }
    /// Sets the graphic's colour.
    void Color(Engine::Color value) override;
    using KLineStyle::Thickness;
    /// Sets the thickness; a different one rebuilds.
    void Thickness(float value);
    using KLineStyle::Loop;
    /// Sets the loop; a different value rebuilds.
    void Loop(bool value);

    /// Reads "thickness", "loop", "type", "smooth", "smoothPower", "tileY", "optimize", "points"
    /// and the graphic's keys.
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    void FillMesh(MeshUIBuilder& builder) override;
};

} // namespace Korvane::Shapes
