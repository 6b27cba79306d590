#pragma once

#include "framework/ui/colors/Repaint.h"
#include "framework/ui/meshes/effects/IMeshEffect.h"

namespace Korvane::Shapes {

/// The repaint component that swaps the mesh asset shown by the mesh-asset shape on its object.
class SetMeshAsset : public Colors::Repaint, public Colors::IRepaintSetShape {
public:
    /// Shows the asset on the object's mesh-asset shape; without one the request is ignored.
    void SetMesh(const std::shared_ptr<MeshAsset>& meshAsset) override;

private:
    std::weak_ptr<IMeshAssetComponent> component;
};

} // namespace Korvane::Shapes
