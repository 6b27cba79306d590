/*
 * Finds an object by walking a text path from another one and remembers it through a weak pointer,
 * so a reference keeps nothing alive. Set and SetPath each clear what the other stored, and
 * Resolve fills in the object on demand.
 */
#include "engine/scene/ObjectReference.h"

#include "engine/scene/GameObject.h"

namespace Engine {

void ObjectReference::Set(const std::shared_ptr<GameObject>& object) {
    pathText.clear();
    resolved = object;
}

void ObjectReference::SetPath(std::string path) {
    pathText = std::move(path);
    resolved.reset();
}

std::shared_ptr<GameObject> ObjectReference::Resolve(const GameObject& from) const {
    if (auto known = resolved.lock(); IsAlive(known)) return known;
    // An object given to Set leaves no path to search again once it is gone.
    if (pathText.empty()) return nullptr;
    auto found = Find(from, pathText);
    resolved = found;
    return found;
}

std::shared_ptr<GameObject> ObjectReference::Find(const GameObject& from, const std::string& path) {
    auto current = std::const_pointer_cast<GameObject>(from.shared_from_this());
    std::size_t start = 0;
    if (!path.empty() && path[0] == '/') {
        const auto root = current->transform()->root();
        current = root ? root->gameObject() : current;
        start = 1;
    }
    // For "Fill Area/Fill" the parts start at 0 and 10, then start becomes 15, past the size of
    // 14, and the loop ends. An empty path returns the starting object.
    while (current && start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string part = path.substr(start, end - start);
        start = end + 1;
        // Doubled and trailing slashes give empty parts, which are skipped.
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            const auto parent = current->transform()->parent();
            current = parent ? parent->gameObject() : nullptr;
            continue;
        }
        const auto child = current->transform()->Find(part);
        current = child ? child->gameObject() : nullptr;
    }
    return current;
}

} // namespace Engine
