#pragma once

#include "engine/math/Color.h"
#include "framework/ui/meshes/MeshBuilderBase.h"
#include "framework/ui/shapes/KLine.h"

#include <string>
#include <vector>

namespace Engine {
class FieldValues;
}

namespace Korvane::Shapes {

/// The points and drawing style that the world line and the UI line share; each shape decides
/// only how a change reaches its mesh.
class KLineStyle {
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

    /// The line's thickness.
    float Thickness() const { return _Thickness; }
    /// Whether the line closes into a loop.
    bool Loop() const { return _Loop; }
    /// The length through the points.
    float GetLength() const { return line.GetLength(); }

protected:
    /// Reads "thickness", "loop", "type" (0 thread, 1 chain, 2 brick), "smooth", "smoothPower",
    /// "tileY", "optimize" and "points" ("x:y,x:y").
    void ReadStyle(const Engine::FieldValues& fields);
    /// Builds the line in the given colour and optimizes the mesh as asked.
    void FillLine(MeshBuilderBase& builder, Engine::Color32 color);

    float _Thickness = 1;
    bool _Loop = false;
};

/// Reads points written "x:y,x:y" (unreadable ones are left out).
std::vector<Engine::Vector2> ReadPoints(const std::string& text);

} // namespace Korvane::Shapes
