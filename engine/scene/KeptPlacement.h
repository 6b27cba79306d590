#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/scene/Transform.h"

namespace Engine {

/// A transform's matrix and its inverse, kept as of one placement of the transform: conversions asked
/// many times a frame of a transform that seldom moves would otherwise rebuild and invert it each time.
class KeptPlacement {
public:
    /// The matrices for the transform now: `make` gives the matrix to world from the transform, and is
    /// called again only when another transform is asked or this one, or one above it, has moved.
    template <class Make> const KeptPlacement& Of(const Transform& place, Make&& make) {
        const Transform::PlacementMark now = place.Placement();
        if (of == &place && mark == now) return *this;
        of = &place;
        mark = now;
        toWorld = make(place);
        toLocal = toWorld.inverse();
        return *this;
    }
    /// From the transform's space to the world.
    Matrix4x4 toWorld = Matrix4x4::identity();
    /// From the world to the transform's space.
    Matrix4x4 toLocal = Matrix4x4::identity();

private:
    const Transform* of = nullptr;
    Transform::PlacementMark mark;
};

} // namespace Engine
