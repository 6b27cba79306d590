#pragma once

#include "engine/scene/FieldValues.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Component;
class GameObject;
class Transform;

/// One component of a template: the class by name and the values of its fields.
struct TemplateComponent {
    std::string className;
    FieldValues fields;
    bool operator==(const TemplateComponent&) const = default;
};

/// One object of a template tree: what a fresh copy of the object is made from.
struct TemplateObject {
    std::string name = "GameObject";
    bool active = true;
    std::string tag = "Untagged";
    /// True for UI elements, which get a rectangle transform.
    bool rectTransform = false;
    /// The transform's values ("position", "rotation", "scale"; anchors and sizes for rectangles).
    FieldValues transform;
    std::vector<TemplateComponent> components;
    std::vector<TemplateObject> children;
    bool operator==(const TemplateObject&) const = default;
};

/// The named templates and their instantiation. Components are created by class name through a
/// factory that the framework installs (it knows the registered classes).
class Templates {
public:
    using ComponentFactory = std::function<std::shared_ptr<Component>(std::string_view className)>;

    /// Installs the factory that creates components by class name; an empty one removes it.
    static void SetComponentFactory(ComponentFactory factory);
    /// Registers a template under a name; a later registration of the name replaces it.
    static void Register(std::string name, TemplateObject tree);
    /// The template of that name, or none.
    static const TemplateObject* Find(std::string_view name);
    /// Every template name, in registration order.
    static std::vector<std::string> Names();
    /// A fresh copy of the named template's whole tree under a parent (none: at the scene root),
    /// keeping the template's local placement; none, with an engine error, for an unknown name.
    static std::shared_ptr<GameObject> Instantiate(std::string_view name,
                                                   const std::shared_ptr<Transform>& parent = nullptr);
    /// A fresh copy of a template tree. Every object gets its components and fields before any
    /// component wakes, as when a scene loads.
    static std::shared_ptr<GameObject> Instantiate(const TemplateObject& tree,
                                                   const std::shared_ptr<Transform>& parent = nullptr);
    /// An inactive copy of the named template, made on first request and kept (made again once
    /// destroyed), so its components can be looked at without waking an instance; none for an
    /// unknown name.
    static std::shared_ptr<GameObject> Prototype(std::string_view name);
    /// Forgets every template (not the factory).
    static void Clear();
};

} // namespace Engine
