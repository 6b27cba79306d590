#pragma once

#include "framework/ui/meshes/MeshBuilderBase.h"

#include <memory>

namespace Engine {
class Mesh;
}

namespace Korvane::Shapes {

/// A builder that uploads into one engine mesh, made once and reused by every rebuild.
class MeshBuilder : public MeshBuilderBase {
public:
    /// The engine mesh (none before CreateMesh).
    const std::shared_ptr<Engine::Mesh>& mesh() const { return target; }
    /// Makes the engine mesh, named "MeshBuilder".
    void CreateMesh();
    /// Empties the lists and the engine mesh.
    void Clear() override;
    /// Uploads positions, colours, triangles and both UV channels, and returns the mesh. A triangle
    /// naming a vertex that does not exist refuses the whole mesh: it is left empty and an error logged.
    std::shared_ptr<Engine::Mesh> Build();
    /// World units per screen pixel of the main camera; 0 without one.
    float GetPointSize() const override;

private:
    std::shared_ptr<Engine::Mesh> target;
};

} // namespace Korvane::Shapes
