/*
 * Keeps a shape's effects as weak pointers, so registration does not keep a component alive. Add
 * and Remove also drop expired entries, while Count and Build only skip them.
 */
#include "framework/ui/meshes/effects/IMeshEffect.h"

#include <algorithm>

namespace Korvane::Shapes {

bool MeshEffectList::Add(const std::shared_ptr<IMeshEffect>& effect) {
    if (!effect) return false;
    // Expired entries go first, so the duplicate check below compares live effects only.
    std::erase_if(effects, [](const auto& registered) { return registered.expired(); });
    for (const auto& registered : effects)
        if (registered.lock() == effect) return false;
    effects.push_back(effect);
    return true;
}

bool MeshEffectList::Remove(const std::shared_ptr<IMeshEffect>& effect) {
    const auto before = effects.size();
    std::erase_if(effects, [&](const auto& registered) { return registered.expired() || registered.lock() == effect; });
    return effects.size() != before;
}

int MeshEffectList::Count() const {
    return static_cast<int>(std::count_if(effects.begin(), effects.end(), [](const auto& e) { return !e.expired(); }));
}

void MeshEffectList::Build(MeshEffectOrder group, const MeshAsset& meshAsset, const MeshAsset::Order& order) {
    // A snapshot: an effect may unregister itself while others draw.
    const auto snapshot = effects;
    for (const auto& registered : snapshot) {
        // The locked pointer keeps the effect alive through its BuildMesh. One unregistered during
        // this pass is still in the snapshot, so isVisible is asked just before drawing.
        const auto effect = registered.lock();
        if (effect && effect->isVisible() && effect->Order() == group) effect->BuildMesh(meshAsset, order);
    }
}

} // namespace Korvane::Shapes
