#pragma once

#include "framework/ui/colors/IRepaintTarget.h"
#include "framework/ui/meshes/MeshBuilderBase.h"
#include "framework/ui/shapes/KLine.h"
#include "framework/ui/shapes/Shape2DBehaviour.h"

namespace Korvane::Shapes {

/// A thick line through control points in world space.
class KLine2D : public Shape2DBehaviour, public Colors::IRepaint32Target {
public:
    /// The line's geometry and points.
    KLine line;
    MeshBuilderBase::MeshOptimization optimizeMesh = MeshBuilderBase::MeshOptimization::None;
    KLine::ConnectionType type = KLine::ConnectionType::Thread;
    /// Bézier points per segment of a strip (below 2: none).
    int smooth = 0;
    bool directionNormals = false;
    float smoothPower = 0.33f;
    float tileY = 1;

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
    /// The line's thickness.
    float Thickness() const { return _Thickness; }
    /// Sets the thickness; a different one marks the line dirty.
    void Thickness(float value);
    /// Whether the line closes into a loop.
    bool Loop() const { return _Loop; }
    /// Sets the loop; a different value marks the line dirty.
    void Loop(bool value);
    /// The length through the points.
    float GetLength() const { return line.GetLength(); }
    /// Clips drive "thickness".
    bool SetAnimatedFloat(std::string_view property, float value) override;
    /// Replaces the points with a small sample path.
    void Test();

    /// Reads "thickness", "loop", "type" (0 thread, 1 chain, 2 brick), "smooth", "smoothPower",
    /// "tileY", "color", "optimize" and "points" ("x:y,x:y"); "sortingOrder".
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    void FillMesh(MeshBuilder& builder) override;

private:
    Engine::Color32 color{255, 255, 255, 255};
    float _Thickness = 1;
    bool _Loop = false;
};

/// Reads points written "x:y,x:y" (unreadable ones are left out).
std::vector<Engine::Vector2> ReadPoints(const std::string& text);

} // namespace Korvane::Shapes
