/*
 * Holds one shared layer table that starts with Default and grows at its end, so a layer's value
 * equals its index. Lookups scan the table and fall back to 0, or to empty text for a name.
 */
#include "engine/render/SortingLayer.h"

namespace Engine {
namespace {

std::vector<SortingLayer::Layer>& Layers() {
    static std::vector<SortingLayer::Layer> layers{{0, "Default", 0}};
    return layers;
}

} // namespace

int SortingLayer::Add(const std::string& name) {
    auto& layers = Layers();
    for (const Layer& layer : layers)
        if (layer.name == name) return layer.id;
    const int id = layers.back().id + 1;
    layers.push_back({id, name, static_cast<int>(layers.size())});
    return id;
}

int SortingLayer::NameToID(const std::string& name) {
    for (const Layer& layer : Layers())
        if (layer.name == name) return layer.id;
    return 0;
}

std::string SortingLayer::IDToName(int id) {
    for (const Layer& layer : Layers())
        if (layer.id == id) return layer.name;
    return {};
}

int SortingLayer::GetLayerValueFromID(int id) {
    for (const Layer& layer : Layers())
        if (layer.id == id) return layer.value;
    return 0;
}

std::vector<SortingLayer::Layer> SortingLayer::layers() { return Layers(); }

// Later calls to Add hand out the same ids again, so an id kept across a reset may come to mean
// another layer.
void SortingLayer::Reset() { Layers() = {{0, "Default", 0}}; }

} // namespace Engine
