/*
 * Maintains the process-wide list of enabled renderers and the sorting values each one carries.
 * Enabling stamps a new sequence number and appends to the list, while disabling or destruction
 * removes the entry; the listed flag turns a repeated call into a no-op.
 */
#include "engine/render/Renderer.h"

#include "engine/render/SortingLayer.h"
#include "engine/scene/FieldValues.h"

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

// The list holds raw pointers, so a renderer destroyed while still enabled has to leave it here.
Renderer::~Renderer() { Unlist(); }

std::string Renderer::sortingLayerName() const { return SortingLayer::IDToName(layerId); }

void Renderer::SetSortingLayerName(const std::string& name) { layerId = SortingLayer::NameToID(name); }

void Renderer::SetFields(const FieldValues& fields) {
    if (const std::string* layer = fields.Find("sortingLayer")) SetSortingLayerName(*layer);
    order = fields.Int("sortingOrder", order);
}

// Each corner is mapped because rotation can make any of them the extreme: a unit square turned 45
// degrees needs a box about 1.41 wide.
Rect Renderer::BoundsOf(const Matrix4x4& toWorld, Rect local) {
    const Vector3 corners[4] = {
        toWorld.MultiplyPoint({local.xMin(), local.yMin(), 0}), toWorld.MultiplyPoint({local.xMax(), local.yMin(), 0}),
        toWorld.MultiplyPoint({local.xMax(), local.yMax(), 0}), toWorld.MultiplyPoint({local.xMin(), local.yMax(), 0})};
    return Rect::Enclosing(corners);
}

const std::vector<Renderer*>& Renderer::Active() { return List(); }

void Renderer::OnEnable() {
    if (listed) return;
    listed = true;
    sequence = NextSequence();
    List().push_back(this);
}

void Renderer::OnDisable() { Unlist(); }

void Renderer::Unlist() {
    if (!listed) return;
    listed = false;
    std::erase(List(), this);
}

} // namespace Engine
