/*
 * Makes a new object that stands in for an existing one, preferring the template it came from over
 * the live object. Copy climbs from the original through its parents, noting names on the way;
 * wherever an ancestor's name is also a template's name, Branch follows the noted names down that
 * template. The first branch that instantiates wins. If the climb ends without one, PlainCopy
 * rebuilds the object from its live components.
 */
#include "game/render/body/ObjectCopy.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "framework/ui/animation/animator/ContentAnimator.h"

#include <string>
#include <vector>

namespace KMatchThree::Core {

namespace {

// Depth-first search that backs out of dead ends: when two siblings share a name and the first
// lacks the rest of the path, the second is still tried. The result points into the given tree, so
// it is valid no longer than that tree.
const Engine::TemplateObject* Branch(const Engine::TemplateObject& tree, const std::vector<std::string>& path,
                                     std::size_t depth) {
    if (depth == path.size()) return &tree;
    for (const auto& child : tree.children)
        if (child.name == path[depth])
            if (const auto* found = Branch(child, path, depth + 1)) return found;
    return nullptr;
}

// Children and other components of the original are not carried over, nor is its local transform.
std::shared_ptr<Engine::GameObject> PlainCopy(const Engine::GameObject& original,
                                              const std::shared_ptr<Engine::Transform>& parent) {
    auto copy = Engine::GameObject::Create(original.name());
    copy->transform()->SetParent(parent, false);
    if (const auto sprite = original.GetComponent<Engine::SpriteRenderer>()) {
        const auto copied = copy->AddComponent<Engine::SpriteRenderer>();
        copied->SetSprite(sprite->sprite());
        copied->SetColor(sprite->color());
        copied->SetSortingLayerID(sprite->sortingLayerID());
        copied->SetSortingOrder(sprite->sortingOrder());
        copied->SetFlipX(sprite->flipX());
        copied->SetFlipY(sprite->flipY());
    }
    if (const auto animator = original.GetComponent<Korvane::ContentAnimator>()) {
        const auto copied = copy->AddComponent<Korvane::ContentAnimator>();
        copied->clips = animator->clips;
        copied->ignoreTimeScale = animator->ignoreTimeScale;
    }
    return copy;
}

} // namespace

std::shared_ptr<Engine::GameObject> ObjectCopy::Copy(const std::shared_ptr<Engine::GameObject>& original,
                                                     const std::shared_ptr<Engine::Transform>& parent) {
    if (!Engine::IsAlive(original)) return nullptr;
    // The names from an enclosing object down to the original, tried from the nearest ancestor out.
    std::vector<std::string> path;
    for (auto at = original->transform(); at; at = at->parent()) {
        const auto object = at->gameObject();
        if (!object) break;
        if (const auto* tree = Engine::Templates::Find(object->name())) {
            // Names were gathered from the original upwards, so they are reversed to read
            // downwards. For Board/Body/Slot, on reaching Board the path is {Slot, Body} and this
            // gives {Body, Slot}.
            const std::vector<std::string> below(path.rbegin(), path.rend());
            if (const auto* branch = Branch(*tree, below, 0)) {
                const Engine::TemplateObject copy = *branch;
                auto made = Engine::Templates::Instantiate(copy, parent);
                if (made) {
                    made->SetActive(true);
                    return made;
                }
            }
        }
        // Added after the lookup, so a template's own root name is not part of its path; an
        // original that is itself a template root is matched with an empty path.
        path.push_back(object->name());
    }
    auto made = PlainCopy(*original, parent);
    made->SetActive(true);
    return made;
}

} // namespace KMatchThree::Core
