#pragma once

#include <memory>
#include <string>

namespace Engine {

class GameObject;

/// A reference from a component to another object of its tree, as a template names it: a path
/// from the component's own object ("Handle", "Fill Area/Fill"), ".." steps up, "." is the object
/// itself and a leading "/" starts at the tree's root. It is resolved on first use (the whole tree
/// exists by then) and again once the object it found is gone; an object set by code is kept.
class ObjectReference {
public:
    ObjectReference() = default;
    /// A reference by path.
    explicit ObjectReference(std::string path) : pathText(std::move(path)) {}

    /// The path as given; empty for none.
    const std::string& path() const { return pathText; }
    /// Points the reference at an object directly.
    void Set(const std::shared_ptr<GameObject>& object);
    /// Points the reference at a path.
    void SetPath(std::string path);
    /// The object, resolving the path from the given object when needed; none when nothing matches.
    std::shared_ptr<GameObject> Resolve(const GameObject& from) const;
    /// Walks a path from an object; none when nothing matches.
    static std::shared_ptr<GameObject> Find(const GameObject& from, const std::string& path);

private:
    std::string pathText;
    mutable std::weak_ptr<GameObject> resolved;
};

} // namespace Engine
