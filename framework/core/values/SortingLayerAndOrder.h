#pragma once

#include <cstdint>

namespace Korvane::Utilities {

/// A sorting layer of the engine and an order within it.
class SortingLayerAndOrder {
public:
    /// The engine's sorting layer id.
    std::int32_t layerID = 0;
    /// The order within the layer.
    std::int32_t order = 0;

    /// Layer 0, order 0 (for creation from text).
    SortingLayerAndOrder() = default;
    /// The layer and the order.
    SortingLayerAndOrder(std::int32_t layerID, std::int32_t order) : layerID(layerID), order(order) {}
};

} // namespace Korvane::Utilities
