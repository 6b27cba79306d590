/*
 * Stores object trees by name and builds scene objects from them. Instantiate looks a tree up,
 * copies it and passes it to Build, which creates the objects recursively and asks the installed
 * factory for each component; the root is activated last. Prototype uses the same builder but
 * leaves the root inactive and keeps the result for later requests.
 */
#include "engine/scene/Template.h"

#include "engine/platform/Debug.h"
#include "engine/platform/Guarded.h"
#include "engine/scene/GameObject.h"

#include <utility>

namespace Engine {
namespace {

struct TemplateState {
    Templates::ComponentFactory factory;
    // A list rather than a map, so Names can return the registration order; lookups are linear.
    std::vector<std::pair<std::string, TemplateObject>> templates;
    std::vector<std::pair<std::string, std::shared_ptr<GameObject>>> prototypes;
};

TemplateState& State() {
    static TemplateState state;
    return state;
}

std::shared_ptr<Component> CreateComponent(std::string_view className) {
    const auto& factory = State().factory;
    std::shared_ptr<Component> component;
    // The component stays null when no factory is installed or the factory yields none; both end
    // in the same error, and the caller skips that component.
    if (factory) Guarded([&] { component = factory(className); });
    if (!component) Debug::LogError("Unknown component class in a template: " + std::string(className));
    return component;
}

// The root's active flag comes from the caller, while children take their own from the tree. A
// child marked active under an inactive root is therefore still inactive in the hierarchy until
// the root is switched on.
std::shared_ptr<GameObject> Build(const TemplateObject& tree, const std::shared_ptr<Transform>& parent, bool active) {
    auto object = tree.rectTransform ? GameObject::CreateWithRectTransform(tree.name) : GameObject::Create(tree.name);
    object->SetActive(active);
    object->SetTag(tree.tag);
    // Parented without keeping the world placement, since the template's values are local; they
    // are written next, with the parent already in place.
    if (parent) object->transform()->SetParent(parent, false);
    object->transform()->SetFields(tree.transform);
    for (const TemplateComponent& entry : tree.components) {
        const auto component = CreateComponent(entry.className);
        if (!component) continue;
        // Fields are filled in before the component is attached, so whatever AddComponent triggers
        // already sees them.
        Guarded([&] { component->SetFields(entry.fields); });
        object->AddComponent(component);
    }
    for (const TemplateObject& child : tree.children) Build(child, object->transform(), child.active);
    return object;
}

} // namespace

void Templates::SetComponentFactory(ComponentFactory factory) { State().factory = std::move(factory); }

void Templates::Register(std::string name, TemplateObject tree) {
    // A kept prototype was built from the old tree; dropping it makes the next request build from
    // the new one.
    std::erase_if(State().prototypes, [&](const auto& entry) { return entry.first == name; });
    for (auto& entry : State().templates)
        if (entry.first == name) {
            entry.second = std::move(tree);
            return;
        }
    State().templates.emplace_back(std::move(name), std::move(tree));
}

// The pointer leads into the stored list, so it must not be kept across a Register or Clear.
const TemplateObject* Templates::Find(std::string_view name) {
    for (const auto& entry : State().templates)
        if (entry.first == name) return &entry.second;
    return nullptr;
}

std::vector<std::string> Templates::Names() {
    std::vector<std::string> names;
    for (const auto& entry : State().templates) names.push_back(entry.first);
    return names;
}

std::shared_ptr<GameObject> Templates::Instantiate(std::string_view name, const std::shared_ptr<Transform>& parent) {
    const TemplateObject* tree = Find(name);
    if (!tree) {
        Debug::LogError("Unknown template: " + std::string(name));
        return nullptr;
    }
    // A copy: a component's wake-up may register templates and so move the stored ones.
    const TemplateObject copy = *tree;
    return Instantiate(copy, parent);
}

std::shared_ptr<GameObject> Templates::Instantiate(const TemplateObject& tree,
                                                   const std::shared_ptr<Transform>& parent) {
    // Built inactive and switched on at the end, so every component has its fields and its
    // neighbours before the first Awake runs.
    const auto object = Build(tree, parent, false);
    object->SetActive(tree.active);
    return object;
}

std::shared_ptr<GameObject> Templates::Prototype(std::string_view name) {
    auto& prototypes = State().prototypes;
    for (const auto& entry : prototypes)
        if (entry.first == name && IsAlive(entry.second)) return entry.second;
    std::erase_if(prototypes, [&](const auto& entry) { return entry.first == name; });
    const TemplateObject* tree = Find(name);
    if (!tree) {
        Debug::LogError("Unknown template: " + std::string(name));
        return nullptr;
    }
    // Copied for the same reason as in Instantiate: component code run by Build may change the
    // stored templates.
    const TemplateObject copy = *tree;
    auto prototype = Build(copy, nullptr, false);
    prototypes.emplace_back(std::string(name), prototype);
    return prototype;
}

void Templates::Clear() {
    State().templates.clear();
    State().prototypes.clear();
}

} // namespace Engine
