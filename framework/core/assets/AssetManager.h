#pragma once

#include "engine/scene/GameObject.h"
#include "framework/core/assets/Reserve.h"
#include "framework/core/assets/SingletonScriptableObject.h"
#include "framework/core/behaviours/ContextedBehaviour.h"
#include "framework/core/contexts/LiveContext.h"

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Korvane::ContentManager {

/// The registry of named assets: the templates game code creates and emits by name, in registry
/// order. A template is held as one inactive object of its tree (the template object), which
/// instances refer to as their original.
class AssetManager : public Utilities::SingletonScriptableObject<AssetManager> {
public:
    /// The resource name of the registry.
    static constexpr std::string_view fullName = "Korvane.ContentManager.AssetManager";

    /// One registered asset: its name and an editor-side note.
    struct Item {
        std::string item;
        std::string path;
        bool operator==(const Item&) const = default;
    };
    /// A condition on candidates of class T.
    template <class T> using Condition = std::function<bool(const std::shared_ptr<T>&)>;

    AssetManager() = default;
    /// A registry of these items, in this order.
    explicit AssetManager(std::vector<Item> items) : aItems(std::move(items)) {}

    /// The registered assets, in registry order.
    std::vector<Item> aItems;

    /// Reads the registry's items from the content file "Korvane.ContentManager.AssetManager.ks";
    /// none when there is no such resource.
    using ResourceSource = std::function<std::optional<std::vector<Item>>()>;
    /// Installs the reader of the registry's resource. The text format sits above this layer, so the
    /// layer that reads content files installs it; without one the registry has no resource.
    static void SetResourceSource(ResourceSource source);
    /// The registry made from its resource, or none.
    static std::shared_ptr<AssetManager> LoadResource();

    /// A non-empty name registered as an asset.
    static bool IsContains(const std::string& name);
    /// The asset of that name, or none.
    static std::shared_ptr<Engine::GameObject> GetAsset(const std::string& name);
    /// The template object of a non-empty name, or none.
    static std::shared_ptr<Engine::GameObject> GetPrefab(const std::string& name);
    /// The named template's component T, or none.
    template <class T> static std::shared_ptr<T> GetPrefab(const std::string& name) {
        const auto prefab = GetPrefab(name);
        return prefab ? prefab->GetComponent<T>() : nullptr;
    }
    /// The first component T, in registry order, of the templates that have one and meet the condition.
    template <class T> static std::shared_ptr<T> GetPrefab(const Condition<T>& condition = {}) {
        for (const auto& prefab : Instance()->Prefabs())
            if (auto component = prefab.second->GetComponent<T>(); component && (!condition || condition(component)))
                return component;
        return nullptr;
    }
    /// Every such component, in registry order.
    template <class T> static std::vector<std::shared_ptr<T>> GetPrefabList(const Condition<T>& condition = {}) {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& prefab : Instance()->Prefabs())
            if (auto component = prefab.second->GetComponent<T>(); component && (!condition || condition(component)))
                found.push_back(std::move(component));
        return found;
    }

    /// A new active instance of the named template, carrying that name; none for an unknown name.
    static std::shared_ptr<Engine::GameObject> Create(const std::string& name);
    /// The component T of a new instance of the named template.
    template <class T> static std::shared_ptr<T> Create(const std::string& name) {
        const auto object = Create(name);
        return object ? object->GetComponent<T>() : nullptr;
    }
    /// A new instance of the first template that has a component T, or none.
    template <class T> static std::shared_ptr<T> Create() {
        for (const auto& prefab : Instance()->Prefabs())
            if (prefab.second->GetComponent<T>()) return Create<T>(prefab.first);
        return nullptr;
    }

    /// A live L into the context (the "Global" one when none is given): a parked instance that meets
    /// the condition, or else a new instance of the first template whose L meets it.
    template <class L>
    static std::shared_ptr<L> Emit(const Condition<ContextedBehaviour>& condition,
                                   const std::shared_ptr<LiveContext>& context = {}) {
        const auto registry = Instance();
        if (auto parked = Reserve::Take<L>(condition, context ? context : LiveContext::Global())) return parked;
        for (const auto& prefab : registry->Prefabs()) {
            const auto candidate = prefab.second->GetComponent<L>();
            if (!candidate || (condition && !condition(candidate))) continue;
            auto made = std::dynamic_pointer_cast<L>(InstantiateTemplate(candidate));
            if (made) (context ? context : LiveContext::Global())->Add(made);
            return made;
        }
        Engine::Debug::LogError("The prefab is not found in the storage");
        return nullptr;
    }
    /// Emit of the template of that name; an empty name matches every L.
    template <class L>
    static std::shared_ptr<L> Emit(const std::string& name, const std::shared_ptr<LiveContext>& context = {}) {
        return Emit<L>(
            [&name](const std::shared_ptr<ContextedBehaviour>& candidate) {
                return name.empty() || candidate->gameObject()->name() == name;
            },
            context);
    }
    /// Emit of the template the reference stands for: its original, the reference itself when it is a
    /// template, or the first template with an L when there is no reference. A reference that is
    /// neither a template nor made from a living one is refused.
    template <class L>
    static std::shared_ptr<L> Emit(const std::shared_ptr<ContextedBehaviour>& reference = {},
                                   const std::shared_ptr<LiveContext>& context = {}) {
        std::shared_ptr<ContextedBehaviour> prototype;
        if (!reference) {
            prototype = GetPrefab<L>();
        } else if (const auto original = reference->original(); Engine::IsAlive(original)) {
            prototype = original->GetComponent<L>();
        } else if (!IsTemplateObject(reference->gameObject())) {
            throw std::invalid_argument("This is a wrong reference. Use only original references from Content2 "
                                        "manager or instances which was created by original reference.");
        } else {
            prototype = reference;
        }
        return Emit<L>(
            [prototype](const std::shared_ptr<ContextedBehaviour>& candidate) {
                return prototype && candidate->EqualContent(prototype);
            },
            context);
    }

    /// A new instance of the template the component belongs to, named after it, with its original
    /// set, registered nowhere; the pool's fill uses it. None when the component is not a template's.
    static std::shared_ptr<ContextedBehaviour>
    InstantiateTemplate(const std::shared_ptr<ContextedBehaviour>& prototype);
    /// True for a registered template object.
    static bool IsTemplateObject(const std::shared_ptr<Engine::GameObject>& object);
    /// The inactive root of the template objects, which scene scans leave out; none before the
    /// registry is built.
    static std::shared_ptr<Engine::GameObject> TemplatesRoot();

protected:
    /// Drops missing assets, then builds the name tables; a duplicate name keeps the first.
    void Initialize() override;

private:
    using Prefab = std::pair<std::string, std::shared_ptr<Engine::GameObject>>;
    /// The template objects in registry order, made again when the scene lost them.
    const std::vector<Prefab>& Prefabs();
    void BuildTemplateObjects();

    std::vector<std::string> assetNames;
    std::vector<Prefab> prefabs;
    std::shared_ptr<Engine::GameObject> holder;
};

} // namespace Korvane::ContentManager
