#pragma once

#include "framework/ui/meshes/MeshAsset.h"

#include <cstdint>
#include <memory>

namespace Korvane::Shapes {

/// Where a mesh effect draws relative to the asset's body.
enum class MeshEffectOrder : std::int32_t { Below = 0, Above = 1 };

/// Geometry added around a mesh asset in the same mesh as its body.
class IMeshEffect {
public:
    virtual ~IMeshEffect() = default;
    /// True when the effect draws.
    virtual bool isVisible() const = 0;
    /// Below or above the body.
    virtual MeshEffectOrder Order() const = 0;
    /// Adds the effect's geometry for one draw of the asset.
    virtual void BuildMesh(const MeshAsset& meshAsset, const MeshAsset::Order& order) = 0;
};

/// A shape that draws mesh effects around its asset.
class IMeshEffectTarget {
public:
    virtual ~IMeshEffectTarget() = default;
    /// Schedules a rebuild.
    virtual void SetDirty() = 0;
    /// Registers an effect (once; none is ignored).
    virtual void AddEffect(const std::shared_ptr<IMeshEffect>& effect) = 0;
    /// Unregisters an effect and marks the shape dirty.
    virtual void RemoveEffect(const std::shared_ptr<IMeshEffect>& effect) = 0;
};

/// A component that shows a mesh asset.
class IMeshAssetComponent {
public:
    virtual ~IMeshAssetComponent() = default;
    /// The asset shown.
    virtual std::shared_ptr<MeshAsset> meshAsset() const = 0;
    /// Shows another asset.
    virtual void meshAsset(std::shared_ptr<MeshAsset> value) = 0;
};

/// The registered effects of a shape, in registration order; effects whose component is gone are
/// skipped and forgotten.
class MeshEffectList {
public:
    /// Adds an effect not yet registered; false when it was there already or is none.
    bool Add(const std::shared_ptr<IMeshEffect>& effect);
    /// Removes a registered effect; false when it was not there.
    bool Remove(const std::shared_ptr<IMeshEffect>& effect);
    /// Number of registered effects that still exist.
    int Count() const;
    /// Draws the visible effects of one order group, in registration order.
    void Build(MeshEffectOrder group, const MeshAsset& meshAsset, const MeshAsset::Order& order);

private:
    std::vector<std::weak_ptr<IMeshEffect>> effects;
};

} // namespace Korvane::Shapes
