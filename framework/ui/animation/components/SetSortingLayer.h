#pragma once

#include "framework/core/behaviours/BaseBehaviour.h"
#include "framework/core/values/SortingLayerAndOrder.h"

namespace Korvane {

/// Puts its object's renderer into a sorting layer and order when it starts.
class SetSortingLayer : public BaseBehaviour {
public:
    /// The layer and the order within it.
    Utilities::SortingLayerAndOrder sorting;

    /// Reads "layer" (a layer name), "layerID" and "order".
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    void Start() override;
};

} // namespace Korvane
