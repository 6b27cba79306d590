/*
 * Passes a mesh asset to the shape on the same object, caching that shape weakly and searching
 * again once it expires.
 */
#include "framework/ui/meshes/effects/SetMeshAsset.h"

#include "engine/scene/GameObject.h"

namespace Korvane::Shapes {

void SetMeshAsset::SetMesh(const std::shared_ptr<MeshAsset>& meshAsset) {
    auto shape = component.lock();
    if (!shape) {
        shape = GetComponent<IMeshAssetComponent>();
        component = shape;
    }
    if (shape) shape->meshAsset(meshAsset);
}

} // namespace Korvane::Shapes
