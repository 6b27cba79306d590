/*
 * Item bodies are found, emitted and released through the asset manager here, and a missing
 * manager or template gives a null body, which the caller has to handle.
 */
#include "framework/ui/scroll/IPrefabProvider.h"

#include "framework/core/assets/AssetManager.h"
#include "framework/ui/scroll/VirtualizedScrollItemBody.h"

namespace Korvane::UI {

std::shared_ptr<VirtualizedScrollItemBody> AssetManagerPrefabProvider::GetPrefab(const std::string& name) {
    if (!ContentManager::AssetManager::Instance()) return nullptr;
    return ContentManager::AssetManager::GetPrefab<VirtualizedScrollItemBody>(name);
}

std::shared_ptr<VirtualizedScrollItemBody>
AssetManagerPrefabProvider::Emit(const std::shared_ptr<VirtualizedScrollItemBody>& prefab) {
    if (!prefab || !ContentManager::AssetManager::Instance()) return nullptr;
    // The cast goes up to the base type passed to Emit, while the template argument names the type
    // returned.
    return ContentManager::AssetManager::Emit<VirtualizedScrollItemBody>(
        std::static_pointer_cast<ContentManager::ContextedBehaviour>(prefab));
}

void AssetManagerPrefabProvider::Remove(const std::shared_ptr<VirtualizedScrollItemBody>& body) {
    if (body) body->Kill();
}

} // namespace Korvane::UI
