#pragma once

#include "framework/core/behaviours/BaseBehaviour.h"

#include <memory>

namespace Korvane::Shapes {
class MeshAsset;
}

namespace Korvane::Colors {

/// The common base of every repaint component, so all of an object's repaint components are found
/// by one search.
class Repaint : public BaseBehaviour {
public:
    Repaint() : BaseBehaviour(false) {}
};

/// A repaint component that takes shapes: it swaps the mesh asset its object shows.
class IRepaintSetShape {
public:
    virtual ~IRepaintSetShape() = default;
    /// Shows the mesh asset.
    virtual void SetMesh(const std::shared_ptr<Shapes::MeshAsset>& meshAsset) = 0;
};

} // namespace Korvane::Colors
