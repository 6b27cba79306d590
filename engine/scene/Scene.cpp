/*
 * Keeps one shared state of root objects, destruction queues and updating behaviours, and drives
 * it from three player loop hooks. RunUpdate starts and updates the behaviours, RunLateUpdate
 * gives the started ones a second call, and RunEndOfFrame empties the queues. A removal leaves an
 * empty slot that Compact closes after a pass, so the index of a running pass keeps its meaning
 * while callbacks enable and disable behaviours. The searches walk the same roots.
 */
#include "engine/scene/Scene.h"

#include "engine/loop/PlayerLoop.h"
#include "engine/platform/Guarded.h"
#include "engine/scene/GameObject.h"

#include <functional>
#include <limits>

namespace Engine {
namespace {

// Marks a behaviour that is in no slot of the update list; it is the largest index, so it cannot
// collide with a real one.
constexpr std::size_t noSlot = std::numeric_limits<std::size_t>::max();

struct SceneState {
    std::vector<std::shared_ptr<GameObject>> roots;
    std::vector<std::shared_ptr<GameObject>> destroyObjects;
    std::vector<std::shared_ptr<Component>> destroyComponents;
    std::vector<std::shared_ptr<Behaviour>> updating;
    // Number of empty slots in updating; it lets Compact return at once when there is nothing to
    // close.
    std::size_t holes = 0;
};

SceneState& State() {
    static SceneState state;
    return state;
}

// Visits a parent before its children. The result says whether to go on: false from visit ends the
// whole search through every level, while an inactive object returns true, so only its subtree is
// skipped and its siblings are still searched.
bool FindDepthFirst(const std::shared_ptr<GameObject>& object,
                    const std::function<bool(const std::shared_ptr<GameObject>&)>& visit) {
    if (!object->activeInHierarchy()) return true;
    if (!visit(object)) return false;
    for (const auto& child : object->transform()->Children())
        if (!FindDepthFirst(child, visit)) return false;
    return true;
}

} // namespace

std::vector<std::shared_ptr<GameObject>>& Scene::Roots() { return State().roots; }

const std::vector<std::shared_ptr<GameObject>>& Scene::RootObjects() { return State().roots; }

// Counts queue entries, objects and components together, so something queued twice counts twice.
std::size_t Scene::PendingDestroyCount() { return State().destroyObjects.size() + State().destroyComponents.size(); }

void Scene::EnsureHooked() {
    // The initialiser of a local static runs once, so repeated calls do not add the systems a
    // second time.
    static const bool hooked = [] {
        PlayerLoop::AddSystem(PlayerLoopPhase::Update, [] { RunUpdate(); });
        PlayerLoop::AddSystem(PlayerLoopPhase::LateUpdate, [] { RunLateUpdate(); });
        PlayerLoop::AddSystem(PlayerLoopPhase::EndOfFrame, [] { RunEndOfFrame(); });
        return true;
    }();
    (void)hooked;
}

void Scene::QueueDestroy(std::shared_ptr<GameObject> object) { State().destroyObjects.push_back(std::move(object)); }

void Scene::QueueDestroy(std::shared_ptr<Component> component) {
    State().destroyComponents.push_back(std::move(component));
}

// The update list keeps each behaviour's slot index in the behaviour, so removal is constant time;
// removed slots stay empty until the running pass ends and the list is compacted.
void Scene::AddUpdating(const std::shared_ptr<Behaviour>& behaviour) {
    SceneState& state = State();
    behaviour->updateSlot = state.updating.size();
    state.updating.push_back(behaviour);
}

void Scene::RemoveUpdating(const Behaviour& behaviour) {
    SceneState& state = State();
    const std::size_t slot = behaviour.updateSlot;
    // Ignores a behaviour that is not listed, and an index whose slot now holds something else, so
    // a stale index cannot remove another behaviour.
    if (slot == noSlot || slot >= state.updating.size() || state.updating[slot].get() != &behaviour) return;
    // Goes through the stored pointer because the parameter is const, and must come before the
    // reset that empties it.
    state.updating[slot]->updateSlot = noSlot;
    state.updating[slot].reset();
    ++state.holes;
}

void Scene::Compact() {
    SceneState& state = State();
    if (state.holes == 0) return;
    // Closes the gaps without changing the order. With slots A, empty, C, the third entry moves to
    // slot 1, kept ends at 2, the list shrinks to two, and the last loop sets C's updateSlot to 1.
    std::size_t kept = 0;
    for (std::size_t index = 0; index < state.updating.size(); ++index) {
        if (!state.updating[index]) continue;
        state.updating[kept] = std::move(state.updating[index]);
        kept++;
    }
    state.updating.resize(kept);
    state.holes = 0;
    for (std::size_t index = 0; index < state.updating.size(); ++index) state.updating[index]->updateSlot = index;
}

void Scene::RunUpdate() {
    SceneState& state = State();
    // The count is taken once, so behaviours added by a callback wait for a later pass.
    const std::size_t count = state.updating.size();
    for (std::size_t index = 0; index < count; ++index) {
        // A copy of the pointer, not a reference: a callback may grow the list or empty this slot,
        // and the behaviour has to outlive its own call.
        const std::shared_ptr<Behaviour> behaviour = state.updating[index];
        if (!behaviour) continue;
        if (!behaviour->started) {
            // Set before Start runs, so Start is not tried again next frame however it ends.
            behaviour->started = true;
            Guarded([&] { behaviour->Start(); });
            // Start may have disabled the behaviour, in which case its first Update is skipped.
            if (!behaviour->enabledState) continue;
        }
        Guarded([&] { behaviour->Update(); });
    }
    Compact();
}

void Scene::RunLateUpdate() {
    SceneState& state = State();
    const std::size_t count = state.updating.size();
    for (std::size_t index = 0; index < count; ++index) {
        const std::shared_ptr<Behaviour> behaviour = state.updating[index];
        // A behaviour enabled during the Update pass has not had its Start yet, so it gets no
        // LateUpdate before it.
        if (!behaviour || !behaviour->started) continue;
        Guarded([&] { behaviour->LateUpdate(); });
    }
    if (state.holes == 0) return;
    Compact();
}

void Scene::RunEndOfFrame() {
    SceneState& state = State();
    // Destroying may queue more destruction (an OnDestroy that destroys others): those go in the same
    // end of frame, up to a bound that stops a callback that keeps destroying what it creates.
    for (int round = 0; round < 64; ++round) {
        if (state.destroyObjects.empty() && state.destroyComponents.empty()) return;
        // Both queues are moved out and emptied before anything is destroyed, so callbacks append
        // to fresh queues rather than to the ones being walked. What is still queued after the
        // last round stays for the next end of frame.
        const auto components = std::move(state.destroyComponents);
        const auto objects = std::move(state.destroyObjects);
        state.destroyComponents.clear();
        state.destroyObjects.clear();
        for (const auto& component : components) GameObject::DestroyImmediate(component);
        for (const auto& object : objects) GameObject::DestroyImmediate(object);
    }
}

std::shared_ptr<GameObject> Scene::Find(const std::string& name) {
    std::shared_ptr<GameObject> found;
    const std::vector<std::shared_ptr<GameObject>> roots = State().roots;
    for (const auto& root : roots)
        if (!FindDepthFirst(root, [&](const std::shared_ptr<GameObject>& object) {
                if (object->name() != name) return true;
                found = object;
                return false;
            }))
            break;
    return found;
}

std::vector<std::shared_ptr<GameObject>> Scene::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<std::shared_ptr<GameObject>> found;
    const std::vector<std::shared_ptr<GameObject>> roots = State().roots;
    for (const auto& root : roots)
        FindDepthFirst(root, [&](const std::shared_ptr<GameObject>& object) {
            if (object->CompareTag(tag)) found.push_back(object);
            return true;
        });
    return found;
}

void Scene::Clear() {
    SceneState& state = State();
    // A copy, because destroying an object may change the root list during the loop.
    const std::vector<std::shared_ptr<GameObject>> roots = state.roots;
    for (const auto& root : roots) GameObject::DestroyImmediate(root);
    state.roots.clear();
    // Cleared after the roots are destroyed, so destruction queued by their callbacks is dropped
    // too.
    state.destroyObjects.clear();
    state.destroyComponents.clear();
    // A behaviour that someone still holds must not keep an index into the emptied list.
    for (const auto& behaviour : state.updating)
        if (behaviour) behaviour->updateSlot = noSlot;
    state.updating.clear();
    state.holes = 0;
}

} // namespace Engine
