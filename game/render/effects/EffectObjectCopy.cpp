/*
 * Copies part of an effect body from its template rather than from the live object, so changes
 * made to that object during play are not carried over.
 */
#include "game/render/effects/EffectObjectCopy.h"

#include "engine/scene/Template.h"

#include <string>
#include <vector>

namespace Korvane::Effects {
namespace {

const Engine::TemplateObject* Child(const Engine::TemplateObject& tree, const std::string& name) {
    for (const auto& child : tree.children)
        if (child.name == name) return &child;
    return nullptr;
}

} // namespace

std::shared_ptr<Engine::GameObject> EffectObjectCopy::Of(const std::shared_ptr<Engine::GameObject>& object) {
    if (!Engine::IsAlive(object)) return nullptr;
    // The names from the object up to the body's root, whose name is its template's.
    std::vector<std::string> path;
    auto root = object->transform();
    // The climb stops at the nearest object whose name is a registered template, starting with the
    // object itself.
    while (root->parent() && !Engine::Templates::Find(root->gameObject()->name())) {
        path.push_back(root->gameObject()->name());
        root = root->parent();
    }
    const Engine::TemplateObject* tree = Engine::Templates::Find(root->gameObject()->name());
    // Names were gathered from the bottom up, so they are followed in reverse: a path of "b", "a"
    // looks for "a" under the root, then "b" under it. A missing name ends the search with null.
    for (auto name = path.rbegin(); tree && name != path.rend(); ++name) tree = Child(*tree, *name);
    if (!tree) return nullptr;
    const auto copy = Engine::Templates::Instantiate(*tree, object->transform()->parent());
    if (!copy) return nullptr;
    copy->SetName(object->name());
    return copy;
}

} // namespace Korvane::Effects
