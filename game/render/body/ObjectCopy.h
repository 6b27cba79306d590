#pragma once

#include <memory>

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace KMatchThree::Core {

/// Copies of objects that come from templates: a body that needs more of one of its own parts
/// (slot sprites, scroll arrows) makes them from that part's branch of its template.
class ObjectCopy {
public:
    /// A fresh, active copy of the object under the parent, made from its branch of the nearest
    /// enclosing template that holds it; an object of no template is copied by its sprite renderer
    /// and content animator alone. None when the original is gone.
    static std::shared_ptr<Engine::GameObject> Copy(const std::shared_ptr<Engine::GameObject>& original,
                                                    const std::shared_ptr<Engine::Transform>& parent);
};

} // namespace KMatchThree::Core
