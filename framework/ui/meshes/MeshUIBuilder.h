#pragma once

#include "framework/ui/meshes/MeshBuilderBase.h"

#include <memory>

namespace Engine {
class Canvas;
namespace UI {
class VertexHelper;
}
} // namespace Engine

namespace Korvane::Shapes {

/// A builder that keeps its geometry and replays it into a UI graphic's vertex stream whenever the
/// toolkit asks the graphic for its mesh.
class MeshUIBuilder : public MeshBuilderBase {
public:
    /// The canvas the owning graphic sits on (set by the owner before each fill).
    std::weak_ptr<Engine::Canvas> canvas;

    /// Appends every vertex and triangle to the stream (the caller clears it first). A triangle
    /// naming a vertex that does not exist refuses the whole geometry: nothing is added and an
    /// error is logged.
    void Build(Engine::UI::VertexHelper& vh) const;
    /// One over the canvas's scale factor; 0 without a canvas.
    float GetPointSize() const override;
};

/// A builder that writes straight into a UI vertex stream.
class VertexHelperBuilder : public IShapeBuilder {
public:
    /// Writes into the stream for the canvas (neither owned).
    VertexHelperBuilder(Engine::UI::VertexHelper& vh, std::weak_ptr<Engine::Canvas> canvas)
        : vh(vh), canvas(std::move(canvas)) {}

    int currentVertCount() const override;
    using IShapeBuilder::AddVert;
    void AddVert(Engine::Vector2 position, Engine::Color32 color, Engine::Vector2 uv0, Engine::Vector2 uv1,
                 Engine::Vector3 normal, Engine::Vector4 tangent) override;
    void AddTriangle(int idx0, int idx1, int idx2, bool flip) override;
    /// Empties the stream.
    void Clear();
    /// One over the canvas's scale factor (1 without a canvas).
    float GetPointSize() const override;

private:
    Engine::UI::VertexHelper& vh;
    std::weak_ptr<Engine::Canvas> canvas;
};

} // namespace Korvane::Shapes
