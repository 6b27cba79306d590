/*
 * Reads a sorting layer and order from the fields and applies them to the renderer once, on start.
 */
#include "framework/ui/animation/components/SetSortingLayer.h"

#include "engine/render/Renderer.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/FieldValues.h"

namespace Korvane {

void SetSortingLayer::SetFields(const Engine::FieldValues& fields) {
    BaseBehaviour::SetFields(fields);
    if (const std::string* layer = fields.Find("layer")) sorting.layerID = Engine::SortingLayer::NameToID(*layer);
    // Read after the name, so a "layerID" field wins over "layer" when both are given.
    sorting.layerID = fields.Int("layerID", sorting.layerID);
    sorting.order = fields.Int("order", sorting.order);
}

void SetSortingLayer::Start() {
    if (const auto drawn = renderer()) {
        drawn->SetSortingLayerID(sorting.layerID);
        drawn->SetSortingOrder(sorting.order);
    }
}

} // namespace Korvane
