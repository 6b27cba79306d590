/*
 * Keeps the list of enabled renderers that drawing walks through, adding them on enable and
 * removing them on disable or destruction.
 */
#include "engine/Renderer.h"

#include "engine/FieldValues.h"
#include "engine/SortingLayer.h"

#include <algorithm>

namespace Engine {
namespace {

std::vector<Renderer*>& List() {
    static std::vector<Renderer*> renderers;
    return renderers;
}

std::uint64_t NextSequence() {
    static std::uint64_t next = 1;
    return next++;
}

} // namespace

// The list holds raw pointers, so a renderer has to leave it before its memory goes.
Renderer::~Renderer() { Unlist(); }

std::string Renderer::sortingLayerName() const { return SortingLayer::IDToName(layerId); }

void Renderer::SetSortingLayerName(const std::string& name) { layerId = SortingLayer::NameToID(name); }

void Renderer::SetFields(const FieldValues& fields) {
    if (const std::string* layer = fields.Find("sortingLayer")) SetSortingLayerName(*layer);
    order = fields.Int("sortingOrder", order);
}

const std::vector<Renderer*>& Renderer::Active() { return List(); }

void Renderer::OnEnable() {
    if (listed) return;
    listed = true;
    // A fresh number on each enable places a re-enabled renderer after its equals.
    sequence = NextSequence();
    List().push_back(this);
}

void Renderer::OnDisable() { Unlist(); }

void Renderer::Unlist() {
    // Makes a second call harmless, as when destruction follows OnDisable.
    if (!listed) return;
    listed = false;
    std::erase(List(), this);
}

} // namespace Engine
