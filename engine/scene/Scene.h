#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class GameObject;
class Behaviour;
class Component;

/// The scene: owner of the root objects, the per-frame update of behaviours and the deferred
/// destruction at the end of each frame. Its work is hooked into the player loop on first use.
class Scene {
public:
    /// The root objects, in order.
    static const std::vector<std::shared_ptr<GameObject>>& RootObjects();
    /// Number of objects queued for destruction at the end of the frame.
    static std::size_t PendingDestroyCount();
    /// The first active object with that name, searching depth first from the roots; none when absent.
    static std::shared_ptr<GameObject> Find(const std::string& name);
    /// Every active object with that tag, depth first.
    static std::vector<std::shared_ptr<GameObject>> FindGameObjectsWithTag(const std::string& tag);
    /// Destroys every object at once (a fresh scene, for tests and shutdown).
    static void Clear();

private:
    friend class GameObject;
    friend class Behaviour;
    friend class Transform;
    static std::vector<std::shared_ptr<GameObject>>& Roots();
    static void EnsureHooked();
    static void QueueDestroy(std::shared_ptr<GameObject> object);
    static void QueueDestroy(std::shared_ptr<Component> component);
    static void AddUpdating(const std::shared_ptr<Behaviour>& behaviour);
    static void RemoveUpdating(const Behaviour& behaviour);
    static void Compact();
    static void RunUpdate();
    static void RunLateUpdate();
    static void RunEndOfFrame();
};

} // namespace Engine
