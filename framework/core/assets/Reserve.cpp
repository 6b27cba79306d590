/*
 * Parks reusable component instances in one static pool, hands them out again in pool order, and
 * fills the pool ahead of demand with a coroutine. Put resets an instance and hides it under the
 * root; TakeFirst removes it from the pool and makes it active again. Prepare queues a wanted
 * count per template, and PrepareLogic works through that queue in steps, counting with
 * AllByReference, making instances through AssetManager and passing them to Put. The pool owns its
 * instances, while the root and the queued templates are held weakly.
 */
#include "framework/core/assets/Reserve.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/assets/AssetManager.h"
#include "framework/core/extensions/SameOwner.h"
#include "framework/core/guards/DelayedAccess.h"
#include "framework/core/launch/OnLaunchAttribute.h"
#include "framework/core/routines/GlobalCoroutine.h"

#include <algorithm>
#include <stdexcept>

namespace Korvane {
namespace {

using ContentManager::ContextedBehaviour;

// The weak pointer means a queued request does not keep its template alive; PrepareLogic drops a
// request whose template has expired.
struct PrepareRequest {
    std::weak_ptr<ContextedBehaviour> prototype;
    int count = 0;
};

struct ReserveState {
    std::weak_ptr<Engine::GameObject> root;
    std::vector<std::shared_ptr<ContextedBehaviour>> pool;
    std::vector<PrepareRequest> prepareOrder;
    // Null or complete means that no fill is running, and Prepare then starts one.
    std::shared_ptr<Coroutines::CoroutineCore::Routine> prepareLogic;
};

ReserveState& State() {
    static ReserveState state;
    return state;
}

bool InPool(const std::shared_ptr<ContextedBehaviour>& instance) {
    const auto& pool = State().pool;
    return std::find(pool.begin(), pool.end(), instance) != pool.end();
}

// Compares the weak pointers through SameOwner and not through lock(), because this is also called
// for expired requests, which all lock to null.
void ForgetRequest(const std::weak_ptr<ContextedBehaviour>& prototype) {
    auto& order = State().prepareOrder;
    const auto found = std::find_if(order.begin(), order.end(), [&prototype](const PrepareRequest& request) {
        return Extensions::SameOwner(request.prototype, prototype);
    });
    if (found != order.end()) order.erase(found);
}

} // namespace

std::shared_ptr<Engine::Transform> Reserve::Root() {
    ReserveState& state = State();
    auto root = state.root.lock();
    if (Engine::IsAlive(root)) return root->transform();
    root = Engine::GameObject::Create("Reserved");
    state.root = root;
    // Entries parked under the lost root are taken out and their surviving objects destroyed, so
    // none of them mixes with instances parked under the new root.
    const auto stale = std::move(state.pool);
    state.pool.clear();
    for (const auto& instance : stale)
        if (const auto object = instance->gameObject(); Engine::IsAlive(object)) Engine::GameObject::Destroy(object);
    Utilities::OnLaunchAttribute::unload().Add([] { State().pool.clear(); });
    return root->transform();
}

void Reserve::Put(const std::shared_ptr<IReserved>& instance) {
    const auto behaviour = std::dynamic_pointer_cast<ContextedBehaviour>(instance);
    // A null instance fails the cast too, so it also throws.
    if (!behaviour) throw std::invalid_argument("Only ContextedBehaviour items can be reserved");
    if (InPool(behaviour)) return;
    const auto object = behaviour->gameObject();
    if (!Engine::IsAlive(object)) return;
    instance->Rollout();
    // Must come before push_back: when Root has to make a new root it destroys whatever the pool
    // holds, which would include this instance.
    const auto root = Root();
    object->SetActive(false);
    const auto transform = object->transform();
    transform->SetParent(root, false);
    transform->SetLocalPosition(Engine::Vector3::zero());
    transform->SetLocalRotation(Engine::Quaternion::identity());
    transform->SetLocalScale(Engine::Vector3::one());
    State().pool.push_back(behaviour);
}

std::shared_ptr<ContextedBehaviour> Reserve::TakeFirst(const Condition& condition,
                                                       const std::shared_ptr<ContentManager::LiveContext>& context) {
    auto& pool = State().pool;
    // Instances whose objects the engine destroyed are never handed out.
    std::erase_if(pool, [](const std::shared_ptr<ContextedBehaviour>& parked) { return !parked->IsAlive(); });
    const auto found = std::find_if(pool.begin(), pool.end(), condition);
    if (found == pool.end()) return nullptr;
    // Copied before the erase invalidates the iterator. Leaving the pool before activation also
    // means that code run by SetActive no longer finds the instance parked.
    const auto instance = *found;
    pool.erase(found);
    const auto object = instance->gameObject();
    object->SetActive(true);
    object->transform()->SetParent(nullptr);
    // Cleared before Add, so the context does not receive an instance still marked as killed.
    instance->isKilled = false;
    if (context) context->Add(instance);
    return instance;
}

std::string Reserve::ObjectName(const std::shared_ptr<ContextedBehaviour>& instance) {
    const auto object = instance->gameObject();
    return object ? object->name() : std::string();
}

std::vector<std::shared_ptr<ContextedBehaviour>>
Reserve::AllByReference(const std::shared_ptr<ContextedBehaviour>& prototype) {
    std::vector<std::shared_ptr<ContextedBehaviour>> found;
    if (!prototype) return found;
    const auto templateObject = prototype->gameObject();
    // Parked instances refer to the template object through original, so the prototype must be the
    // template's own component and not an instance made from it.
    for (const auto& parked : State().pool)
        if (parked->IsAlive() && parked->original() == templateObject) found.push_back(parked);
    return found;
}

void Reserve::RemoveAll() {
    // The pool is emptied before the first object is destroyed, so code that runs during
    // destruction sees a Count of 0.
    const auto parked = std::move(State().pool);
    State().pool.clear();
    for (const auto& instance : parked)
        if (const auto object = instance->gameObject(); Engine::IsAlive(object)) Engine::GameObject::Destroy(object);
}

std::size_t Reserve::Count() { return State().pool.size(); }

bool Reserve::IsPreparing() { return State().prepareLogic && !State().prepareLogic->IsComplete(); }

void Reserve::Prepare(const std::shared_ptr<ContextedBehaviour>& prototype, int count) {
    // A null prototype or one that is not IReserved is ignored without an error, as is a count
    // below 1.
    if (count < 1 || !std::dynamic_pointer_cast<IReserved>(prototype)) return;
    ReserveState& state = State();
    const std::weak_ptr<ContextedBehaviour> key = prototype;
    auto found =
        std::find_if(state.prepareOrder.begin(), state.prepareOrder.end(),
                     [&prototype](const PrepareRequest& request) { return request.prototype.lock() == prototype; });
    // Requests for one template merge by maximum and do not add up: 5 after 3 becomes 5, and 3
    // after 5 stays 5.
    if (found == state.prepareOrder.end())
        state.prepareOrder.push_back({key, count});
    else
        found->count = std::max(found->count, count);
    if (state.prepareLogic && !state.prepareLogic->IsComplete()) return;
    // If the routine finishes inside Run, its own closing reset happens before this assignment,
    // which then stores a completed routine; the check below clears it.
    state.prepareLogic = Coroutines::GlobalCoroutine::Run(PrepareLogic());
    // The first step runs inside Run and may already have met every request.
    if (state.prepareLogic && state.prepareLogic->IsComplete()) state.prepareLogic.reset();
}

Enumerator Reserve::PrepareLogic() {
    Utilities::DelayedAccess budget(1.0f / 30.0f, Utilities::DelayedAccess::AccessMoment::ThisMoment);
    ReserveState& state = State();
    while (!state.prepareOrder.empty()) {
        // A copy, because ForgetRequest erases the queue element while the prototype is still in
        // use. Reading it anew in each round also picks up a count that Prepare raised between
        // steps.
        const PrepareRequest request = state.prepareOrder.front();
        const auto prototype = request.prototype.lock();
        const auto parked = AllByReference(prototype);
        // Recounted from the pool in each round: 5 wanted with 2 parked leaves 3. If this step
        // makes only 2, the next one finds 4 parked and makes 1, or more if some were taken
        // meanwhile.
        int shortfall = request.count - static_cast<int>(parked.size());
        if (!prototype || shortfall <= 0) {
            ForgetRequest(request.prototype);
            continue;
        }
        // Parked instances step aside, so they are not what gets counted as new.
        std::erase_if(state.pool, [&parked](const std::shared_ptr<ContextedBehaviour>& instance) {
            return std::find(parked.begin(), parked.end(), instance) != parked.end();
        });
        std::vector<std::shared_ptr<ContextedBehaviour>> created;
        // The test comes last, so each step attempts at least one instance whatever the budget
        // answers; after that it stops once the budget grants access or the shortfall is met.
        do {
            // Made without a context: an instance made ahead belongs to no context until it is emitted.
            auto made = ContentManager::AssetManager::InstantiateTemplate(prototype);
            if (!made) break;
            created.push_back(std::move(made));
            --shortfall;
        } while (shortfall > 0 && !budget.GetAccess());
        // The earlier instances return at the back of the pool, ahead of the new ones, so their
        // place relative to other templates' instances can change.
        state.pool.insert(state.pool.end(), parked.begin(), parked.end());
        for (const auto& instance : created) Put(std::dynamic_pointer_cast<IReserved>(instance));
        // If nothing could be made, the request is dropped as well; keeping it would retry the
        // same template without end and hold up the requests behind it.
        if (shortfall <= 0 || created.empty()) {
            ForgetRequest(request.prototype);
            continue;
        }
        // Reached only when the budget ran out with instances still owed; the request stays at the
        // front and is resumed in the next step.
        co_yield nullptr;
    }
    state.prepareLogic.reset();
}

} // namespace Korvane
