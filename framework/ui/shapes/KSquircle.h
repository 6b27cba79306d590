#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <vector>

namespace Korvane::Shapes {

class IShapeBuilder;

/// A superellipse drawn as a fan around its centre: power 1 is an ellipse, smaller powers push it
/// towards its rectangle (0.5 is a rounded square), larger ones pinch it towards a diamond.
class KSquircle {
public:
    /// The settings of one fill.
    struct Order {
        Engine::Color32 color{255, 255, 255, 255};
        /// Number of outline points.
        int details = 32;
        float power = 0.5f;
        Engine::Vector2 size;
        /// Relative place of the origin inside the size (0..1).
        Engine::Vector2 pivot{0.5f, 0.5f};
    };

    /// Working buffer of the last fill.
    std::vector<Engine::Vector2> vertices;

    /// Adds the fan to the builder (nothing for a size that is not positive).
    void FillMesh(IShapeBuilder& builder, const Order& order);
};

} // namespace Korvane::Shapes
