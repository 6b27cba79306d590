#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectReference.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <string>
#include <vector>

namespace KMatchThree::Screens {

/// The component of a part named by its path from an object; a part already set, or an empty path, stays.
template <class Part>
void FindPart(const Engine::GameObject& from, const std::string& path, std::shared_ptr<Part>& part) {
    if (part || path.empty()) return;
    if (const auto found = Engine::ObjectReference::Find(from, path)) part = found->GetComponent<Part>();
}

/// The object named by its path from an object; an object already set, or an empty path, stays.
inline void FindObject(const Engine::GameObject& from, const std::string& path,
                       std::shared_ptr<Engine::GameObject>& object) {
    if (!object && !path.empty()) object = Engine::ObjectReference::Find(from, path);
}

/// The children, in order, of the object named by its path; none for an empty path or a missing object.
inline std::vector<std::shared_ptr<Engine::GameObject>> ChildrenOf(const Engine::GameObject& from,
                                                                   const std::string& path) {
    if (path.empty()) return {};
    const auto found = Engine::ObjectReference::Find(from, path);
    return found ? found->transform()->Children() : std::vector<std::shared_ptr<Engine::GameObject>>{};
}

/// The object at the path below an object; none for a missing object or path.
inline std::shared_ptr<Engine::GameObject> ChildAt(const std::shared_ptr<Engine::GameObject>& from,
                                                   const std::string& path) {
    const auto child = from && from->transform() ? from->transform()->Find(path) : nullptr;
    return child ? child->gameObject() : nullptr;
}

/// Switches the object at the path below an object on or off; a missing one changes nothing.
inline void ShowChild(const std::shared_ptr<Engine::GameObject>& from, const std::string& path, bool shown) {
    if (const auto object = ChildAt(from, path)) object->SetActive(shown);
}

/// Switches an object on or off; none changes nothing.
inline void SetShown(const std::shared_ptr<Engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace KMatchThree::Screens
