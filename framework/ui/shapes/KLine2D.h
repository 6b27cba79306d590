#pragma once

#include "framework/ui/colors/IRepaintTarget.h"
#include "framework/ui/shapes/KLineStyle.h"
#include "framework/ui/shapes/Shape2DBehaviour.h"

namespace Korvane::Shapes {

/// A thick line through control points in world space.
class KLine2D : public Shape2DBehaviour, public KLineStyle, public Colors::IRepaint32Target {
public:
    /// Appends a point and marks the line dirty.
    void AddPoint(Engine::Vector2 point);
    /// Replaces the points and marks the line dirty.
    void SetPoints(std::vector<Engine::Vector2> points);
    /// Moves a point and marks the line dirty.
    void ChangePoint(int id, Engine::Vector2 point);
    /// Empties the mesh and the points.
    void Clear() override;
    /// The line's colour.
    Engine::Color32 Color() const override { return color; }
    /// Sets the colour; every write marks the line dirty.
    void Color(Engine::Color32 value) override;
    using KLineStyle::Thickness;
    /// Sets the thickness; a different one marks the line dirty.
    void Thickness(float value);
    using KLineStyle::Loop;
    /// Sets the loop; a different value marks the line dirty.
    void Loop(bool value);
    /// Clips drive "thickness".
    bool SetAnimatedFloat(std::string_view property, float value) override;
    /// Replaces the points with a small sample path.
    void Test();

    /// Reads "thickness", "loop", "type" (0 thread, 1 chain, 2 brick), "smooth", "smoothPower",
    /// "tileY", "color", "optimize" and "points" ("x:y,x:y"); "sortingLayer" (a name) and "sortingOrder".
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    void FillMesh(MeshBuilder& builder) override;

private:
    Engine::Color32 color{255, 255, 255, 255};
};

} // namespace Korvane::Shapes
