#pragma once

#include "framework/ui/colors/IRepaintTarget.h"
#include "framework/ui/meshes/MeshBuilderBase.h"
#include "framework/ui/shapes/KLine.h"
#include "framework/ui/shapes/ShapeUIBehaviour.h"

namespace Korvane::Shapes {

/// A thick line through control points inside the UI, in the graphic's colour.
class KLineUI : public ShapeUIBehaviour, public Colors::IRepaintTarget {
public:
    KLine line;
    MeshBuilderBase::MeshOptimization optimizeMesh = MeshBuilderBase::MeshOptimization::None;
    KLine::ConnectionType type = KLine::ConnectionType::Thread;
    int smooth = 0;
    bool directionNormals = false;
    float smoothPower = 0.33f;
    float tileY = 1;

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
    float Thickness() const { return _Thickness; }
    /// Sets the thickness; a different one rebuilds.
    void Thickness(float value);
    bool Loop() const { return _Loop; }
    /// Sets the loop; a different value rebuilds.
    void Loop(bool value);
    /// The length through the points.
    float GetLength() const { return line.GetLength(); }

    /// Reads "thickness", "loop", "type", "smooth", "smoothPower", "tileY", "optimize", "points"
    /// and the graphic's keys.
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    void FillMesh(MeshUIBuilder& builder) override;

private:
    float _Thickness = 1;
    bool _Loop = false;
};

} // namespace Korvane::Shapes
