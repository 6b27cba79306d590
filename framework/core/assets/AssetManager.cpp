/*
 * Builds one inactive object per registered asset name and serves template lookups, instancing and
 * template checks from that set. Initialize filters the entries, collects the unique names and
 * calls BuildTemplateObjects; Prefabs repeats the build when the root has been destroyed, so
 * lookups go through it instead of reading prefabs directly. New instances come from
 * Engine::Templates by name, while the held objects give the identity that an instance's original
 * points to. The root is also reachable through a static weak pointer, which lets a later registry
 * remove the earlier set.
 */
#include "framework/core/assets/AssetManager.h"

#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <typeinfo>

namespace Korvane::ContentManager {
namespace {

// The root of every template object; inactive, so template components never wake.
std::weak_ptr<Engine::GameObject>& Holder() {
    static std::weak_ptr<Engine::GameObject> holder;
    return holder;
}

AssetManager::ResourceSource& Source() {
    static AssetManager::ResourceSource source;
    return source;
}

} // namespace

void AssetManager::SetResourceSource(ResourceSource source) { Source() = std::move(source); }

std::shared_ptr<AssetManager> AssetManager::LoadResource() {
    // Null has two causes: no reader is installed, or the reader returned no items.
    if (!Source()) return nullptr;
    auto items = Source()();
    return items ? std::make_shared<AssetManager>(std::move(*items)) : nullptr;
}

void AssetManager::Initialize() {
    SingletonScriptableObject::Initialize();
    // Entries without a template leave aItems itself, so they reach neither assetNames nor
    // prefabs.
    std::erase_if(aItems, [](const Item& entry) { return Engine::Templates::Find(entry.item) == nullptr; });
    assetNames.clear();
    for (const Item& entry : aItems) {
        // Entries A, B, A give assetNames A, B, while aItems keeps all three.
        if (std::find(assetNames.begin(), assetNames.end(), entry.item) != assetNames.end()) {
            // One broken entry must not leave the whole registry unbuilt: keep the first, go on.
            Engine::Debug::LogError("Duplicate asset name in the asset registry: " + entry.item);
            continue;
        }
        assetNames.push_back(entry.item);
    }
    BuildTemplateObjects();
}

void AssetManager::BuildTemplateObjects() {
    // One set of template objects at a time, also when a registry replaces an earlier one.
    if (const auto previous = Holder().lock(); Engine::IsAlive(previous))
        Engine::GameObject::DestroyImmediate(previous);
    prefabs.clear();
    holder = Engine::GameObject::Create("Templates");
    // Deactivated before the first template goes under it; otherwise components could wake while
    // the set is being built.
    holder->SetActive(false);
    Holder() = holder;
    for (const std::string& name : assetNames) {
        const auto object = Engine::Templates::Instantiate(name, holder->transform());
        // A name that cannot be instantiated stays in assetNames but gets no prefab, so IsContains
        // can be true where GetPrefab returns null.
        if (!object) continue;
        object->SetName(name);
        prefabs.emplace_back(name, object);
    }
}

const std::vector<AssetManager::Prefab>& AssetManager::Prefabs() {
    if (isInitialized() && !Engine::IsAlive(holder)) BuildTemplateObjects();
    return prefabs;
}

bool AssetManager::IsContains(const std::string& name) {
    if (name.empty()) return false;
    const auto registry = Instance();
    return std::find(registry->assetNames.begin(), registry->assetNames.end(), name) != registry->assetNames.end();
}

std::shared_ptr<Engine::GameObject> AssetManager::GetAsset(const std::string& name) { return GetPrefab(name); }

std::shared_ptr<Engine::GameObject> AssetManager::GetPrefab(const std::string& name) {
    if (name.empty()) return nullptr;
    for (const auto& prefab : Instance()->Prefabs())
        if (prefab.first == name) return prefab.second;
    return nullptr;
}

std::shared_ptr<Engine::GameObject> AssetManager::Create(const std::string& name) {
    // Limits creation to names with a template object here, since Instantiate itself does not
    // consult this registry.
    if (!GetPrefab(name)) return nullptr;
    const auto object = Engine::Templates::Instantiate(name);
    if (!object) return nullptr;
    object->SetName(name);
    object->SetActive(true);
    return object;
}

std::shared_ptr<ContextedBehaviour>
AssetManager::InstantiateTemplate(const std::shared_ptr<ContextedBehaviour>& prototype) {
    if (!prototype) return nullptr;
    const auto templateObject = prototype->gameObject();
    if (!Engine::IsAlive(templateObject) || !IsTemplateObject(templateObject)) return nullptr;
    // The copy is made from the same tree, so the template's component sits at the same place in it.
    const auto& parts = templateObject->GetAllComponents();
    // A position carries over to the copy where a pointer would not: the third component gives
    // place 2, which selects copies[2]. A prototype that is not in the list gives parts.size().
    const auto place = std::find(parts.begin(), parts.end(), prototype) - parts.begin();
    const auto object = Engine::Templates::Instantiate(templateObject->name());
    if (!object) return nullptr;
    object->SetName(templateObject->name());
    const auto& copies = object->GetAllComponents();
    std::shared_ptr<ContextedBehaviour> made;
    if (static_cast<std::size_t>(place) < copies.size())
        made = std::dynamic_pointer_cast<ContextedBehaviour>(copies[static_cast<std::size_t>(place)]);
    const ContextedBehaviour& wanted = *prototype;
    const auto sameClass = [&wanted](const ContextedBehaviour& candidate) {
        return typeid(candidate) == typeid(wanted);
    };
    // When that position is out of range or holds another class, the first component of exactly
    // the prototype's class is taken. The typeid test means a derived class does not count.
    if (!made || !sameClass(*made)) {
        for (const auto& part : copies)
            if (auto typed = std::dynamic_pointer_cast<ContextedBehaviour>(part); typed && sameClass(*typed)) {
                made = typed;
                break;
            }
    }
    // Reserve::AllByReference matches parked instances through this link, so without it the
    // instance would not be counted for its template.
    if (made) made->original(templateObject);
    return made;
}

bool AssetManager::IsTemplateObject(const std::shared_ptr<Engine::GameObject>& object) {
    if (!Engine::IsAlive(object)) return false;
    for (const auto& prefab : Instance()->Prefabs())
        if (prefab.second == object) return true;
    return false;
}

std::shared_ptr<Engine::GameObject> AssetManager::TemplatesRoot() {
    // The lock can succeed for an object the engine has already destroyed, because a registry's
    // holder member still owns it; hence the separate IsAlive test.
    const auto root = Holder().lock();
    return Engine::IsAlive(root) ? root : nullptr;
}

} // namespace Korvane::ContentManager
