/*
 * Creates, shows, hides and destroys spaces, each with its own context, jobs, routine core and
 * root object. Create wires these up, lists the space and starts three routines on the global
 * core, which step the space's own core while it is enabled. Showing reuses a listed space or
 * prepares a new one, then enables it. Destroy takes the space apart and off the list, and the
 * flag it sets ends the three routines. The list, the waiting filters and the busy count are plain
 * statics without a lock.
 */
#include "framework/core/spaces/Space.h"

#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "framework/core/behaviours/UIRefreshLink.h"
#include "framework/core/jobs/JobUtility.h"
#include "framework/core/jobs/PhysicsJobs.h"
#include "framework/core/launch/OnLaunchAttribute.h"
#include "framework/core/routines/GlobalCoroutine.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace Korvane::Spaces {
namespace {

using Coroutines::CoroutineCore;
using Coroutines::CoroutineOptions;

// How many spaces have their busy flag set; Space::Busy adjusts it when a flag really changes.
std::int32_t& BusyCount() {
    static std::int32_t count = 0;
    return count;
}

// Returns the target itself once it is within one step, so the exact comparison in
// TimeScaleChangingLogic can succeed. From 0 to 1 with a step of 0.4 it gives 0.4, 0.8, then
// exactly 1.
float MoveTowards(float current, float target, float maxStep) {
    if (std::abs(target - current) <= maxStep) return target;
    return current + (target > current ? maxStep : -maxStep);
}

// Steps a space's Creation until it ends or the space is destroyed, whichever comes first. The
// routine is made at the first step, so it takes that step exactly when a plain nested routine would.
class CreationGuard final : public IEnumerator {
public:
    explicit CreationGuard(const std::shared_ptr<Space>& space) : space(space) {}
    bool MoveNext() override {
        // The strong reference keeps the space alive through this step; between steps the guard
        // holds it weakly.
        const auto owner = space.lock();
        if (!owner || owner->IsDestroyed()) return false;
        if (!routine) {
            routine = CoroutineCore::Routine::Create(owner->Creation(), CoroutineOptions::Default,
                                                     CoroutineCore::Loop::Update, 0);
            // Creating the routine already took its first step, so only its completion is asked
            // here; calling MoveNext would step it twice.
            return !routine->IsComplete();
        }
        return routine->MoveNext();
    }

private:
    std::weak_ptr<Space> space;
    std::shared_ptr<CoroutineCore::Routine> routine;
};

} // namespace

// A registered class answers with its registry name. Otherwise the compiler's name is demangled
// and cut after the last separator, so "A::B" gives "B"; if demangling fails, the raw name is
// used.
std::string SpaceClass::ClassNameOf(const std::type_info& type) {
    if (const TypeInfo* info = TypeRegistry::Instance().Find(std::type_index(type))) return std::string(info->Name());
    int status = 0;
    // The demangler allocates its result with malloc, so it must be released with free, not
    // delete.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    const std::size_t separator = name.rfind("::");
    return separator == std::string::npos ? name : name.substr(separator + 2);
}

// Builds the name, the maker and the instance test from a registered type. A null type, or one not
// assignable to Space, throws here before anything is made.
SpaceClass SpaceClass::From(const TypeInfo* type) {
    if (!type || !TypeRegistry::Instance().IsAssignable(*type, std::type_index(typeid(Space))))
        throw std::invalid_argument("Wrong Space type");
    SpaceClass result;
    result.name = std::string(type->Name());
    // Captured by value, so the maker does not depend on the caller's pointer staying valid.
    const TypeInfo info = *type;
    result.make = [info](const std::shared_ptr<ContentManager::LiveContext>&) {
        return TypeRegistry::Instance().Create<Space>(info);
    };
    const std::type_index target = type->type;
    // Tests the object's dynamic type through the registry, so derived classes match too, while a
    // class that is not registered matches nothing.
    result.isInstance = [target](const Space& space) {
        const TypeInfo* actual = TypeRegistry::Instance().Find(std::type_index(typeid(space)));
        return actual && TypeRegistry::Instance().IsAssignable(*actual, target);
    };
    return result;
}

Space::Space() : coroutine(std::make_shared<CoroutineCore>()) {}

Space::Space(std::shared_ptr<ContentManager::LiveContext> context) : Space() {
    // The space is not owned yet, so it cannot publish itself here: Create assigns the context.
    constructedContext = std::move(context);
}

// Holds strong references in order of creation: a space stays alive through this list until
// Destroy erases it.
std::vector<std::shared_ptr<Space>>& Space::all() {
    static std::vector<std::shared_ptr<Space>> spaces;
    return spaces;
}

std::int32_t& Space::indexer() {
    static std::int32_t counter = 0;
    return counter;
}

// Filters from CatchSpace that have not accepted a space yet.
std::vector<std::function<bool(const std::shared_ptr<Space>&)>>& Space::catchers() {
    static std::vector<std::function<bool(const std::shared_ptr<Space>&)>> waiting;
    return waiting;
}

std::int32_t Space::countOfBusy() { return BusyCount(); }

std::shared_ptr<Space> Space::Create(const SpaceClass& type,
                                     const std::shared_ptr<ContentManager::LiveContext>& context) {
    if (!type.make) throw std::invalid_argument("Wrong Space type");
    std::shared_ptr<Space> space = type.make(context);
    if (!space) throw std::runtime_error("Space creation is failed");
    // The caller's context wins, then the one given to the constructor. Only when both are missing
    // is a new one made, named after the class and the next number, such as "Battle (1)" for the
    // first.
    std::shared_ptr<ContentManager::LiveContext> own = context ? context : space->constructedContext;
    space->constructedContext.reset();
    if (!own) own = ContentManager::LiveContext::Create(type.name + " (" + std::to_string(++indexer()) + ")");
    // Must come before RegisterJobs, which hands this context to each job, and before Initialize,
    // which uses it unchecked.
    space->context(own);
    space->random = std::make_shared<Utilities::KRandom>();
    space->jobs = space->RegisterJobs();
    space->updateJobs = space->GetJobs<Jobs::IUpdateJob>();
    auto rootObject = Engine::GameObject::Create("ROOT: " + own->Name());
    // The root starts inactive; OnEnable switches it on.
    rootObject->SetActive(false);
    space->root = rootObject->transform();
    all().push_back(space);
    for (const auto loop :
         {CoroutineCore::Loop::Update, CoroutineCore::Loop::FixedUpdate, CoroutineCore::Loop::LateUpdate})
        Coroutines::GlobalCoroutine::Run(space->SpaceUpdate(loop), CoroutineOptions::Default, loop, 0);
    space->Initialize();
    for (const auto& job : space->GetJobs<Jobs::ICatchJob>()) job->CatchInSpace(space);
    UIRefreshLink::Space(space, UIRefreshLink::Request::Join);
    // Offered last, so the filters see a space that already has its context, jobs and root and has
    // been initialized.
    OfferToCatchers(space);
    return space;
}

std::shared_ptr<Space> Space::Create(const TypeInfo* type,
                                     const std::shared_ptr<ContentManager::LiveContext>& context) {
    return Create(SpaceClass::From(type), context);
}

void Space::Show(const SpaceClass& type, std::function<void(const std::shared_ptr<Space>&)> onCreate) {
    Coroutines::GlobalCoroutine::Run(Showing(type, std::move(onCreate)));
}

void Space::Show(const TypeInfo* type, std::function<void(const std::shared_ptr<Space>&)> onCreate) {
    Coroutines::GlobalCoroutine::Run(ShowingRegistered(type, std::move(onCreate)));
}

Enumerator Space::ShowingRegistered(const TypeInfo* type, std::function<void(const std::shared_ptr<Space>&)> onCreate) {
    // The class is checked inside the routine, so a bad one fails there and creates nothing.
    Enumerator showing = Showing(SpaceClass::From(type), std::move(onCreate));
    co_yield showing;
}

// Enables the first space of the class. One that is no longer actual is destroyed and replaced,
// and onCreate is called only for a newly made space, not for a reused one.
Enumerator Space::Showing(SpaceClass type, std::function<void(const std::shared_ptr<Space>&)> onCreate) {
    // Shared with the record callback below, which stores the new space here while Prepare is
    // still running.
    auto found = std::make_shared<std::shared_ptr<Space>>(FirstOf(type));
    if (*found && !(*found)->IsActual()) {
        (*found)->Destroy();
        found->reset();
    }
    if (!*found) {
        // Named first: g++ 12 mishandles temporaries that live across a suspension point.
        std::function<void(const std::shared_ptr<Space>&)> record = [found,
                                                                     onCreate](const std::shared_ptr<Space>& space) {
            *found = space;
            if (onCreate) onCreate(space);
        };
        Enumerator preparing = Prepare(type, std::move(record));
        co_yield preparing;
    }
    // If the space was destroyed during its creation, enabled ignores this call.
    if (*found) (*found)->enabled(true);
}

Enumerator Space::Prepare(SpaceClass type, std::function<void(const std::shared_ptr<Space>&)> onCreate) {
    if (!type.make) throw std::invalid_argument("Wrong Space type");
    const std::shared_ptr<Space> space = Create(type);
    if (!space) co_return;
    // Called before Creation starts, so the callback can set the space up for it.
    if (onCreate) onCreate(space);
    space->Busy(true);
    // The guard ends this wait if the space is destroyed midway, so the routine does not hang on a
    // dead space.
    Enumerator creation(std::make_shared<CreationGuard>(space));
    co_yield creation;
    // Changes nothing if Destroy has already cleared the flag, so the shared count is not lowered
    // twice.
    space->Busy(false);
    UIRefreshLink::Space(space, UIRefreshLink::Request::Refresh);
}

// Affects only the first matching space, and does nothing if there is none or it is already
// disabled.
void Space::Hide(const SpaceClass& type) {
    if (!type.isInstance) throw std::invalid_argument("Wrong Space type");
    if (const auto space = FirstOf(type); space && space->enabled()) space->enabled(false);
}

void Space::Hide(const TypeInfo* type) { Hide(SpaceClass::From(type)); }

void Space::DestroyAll() {
    // A copy, because Destroy erases each space from the list being walked.
    const auto snapshot = all();
    for (const auto& space : snapshot) space->Destroy();
}

// Existing spaces are tried first, and the first one accepted ends the search. Otherwise the
// filter is stored and offered each space made later until it accepts one.
void Space::CatchSpace(std::function<bool(const std::shared_ptr<Space>&)> filter) {
    if (!filter) return;
    const auto snapshot = all();
    for (const auto& space : snapshot)
        if (filter(space)) return;
    catchers().push_back(std::move(filter));
}

void Space::OfferToCatchers(const std::shared_ptr<Space>& space) {
    // Filters that accept the space are done; the others, and any added meanwhile, keep waiting.
    const auto waiting = catchers();
    std::vector<bool> accepted;
    for (const auto& filter : waiting) accepted.push_back(filter(space));
    auto& list = catchers();
    std::vector<std::function<bool(const std::shared_ptr<Space>&)>> kept;
    for (std::size_t index = 0; index < waiting.size(); ++index)
        if (!accepted[index]) kept.push_back(waiting[index]);
    // Entries past the offered ones were added by the filters themselves: with 3 offered and 5 now
    // listed, entries 3 and 4 are kept without having been asked.
    for (std::size_t index = waiting.size(); index < list.size(); ++index) kept.push_back(list[index]);
    list = std::move(kept);
}

void Space::InitializeOnLoad() {
    Utilities::OnLaunchAttribute::unload().Add([] { DestroyAll(); });
}

std::shared_ptr<Space> Space::FirstOf(const SpaceClass& type) {
    for (const auto& space : all())
        if (type.isInstance && type.isInstance(*space)) return space;
    return nullptr;
}

// Moves the space from the old context to the new one, where it is published both as Space and
// under its concrete class. It needs a shared owner, since it takes shared_from_this.
void Space::context(const std::shared_ptr<ContentManager::LiveContext>& value) {
    if (value == contextValue) return;
    const std::shared_ptr<Space> self = shared_from_this();
    if (contextValue) contextValue->RemoveArgument(self);
    contextValue = value;
    if (!contextValue) return;
    contextValue->SetArgument<Space>(self);
    contextValue->SetArgument(&typeid(*this), self);
}

void Space::enabled(bool value) {
    if (value == isEnabled) return;
    // A destroyed space can still be disabled but not enabled again.
    if (value && destroyed) return;
    isEnabled = value;
    if (value)
        OnEnable();
    else
        OnDisable();
}

// An entity that the context refuses is left untouched. Otherwise it learns its space before its
// hook and the listeners run, and is enabled last.
void Space::AddItem(const std::shared_ptr<GameEntity>& entity) {
    if (!contextValue || !contextValue->Add(entity, true)) return;
    const std::shared_ptr<Space> self = shared_from_this();
    entity->space(self);
    entity->OnAddToSpace(self);
    onAddItem.Invoke(entity);
    entity->enabled(true);
}

// Undoes AddItem in reverse: the entity is disabled and its hook runs while it still knows its
// space. Entities of other spaces are ignored.
void Space::RemoveItem(const std::shared_ptr<GameEntity>& entity) {
    if (!entity || entity->space().get() != this) return;
    entity->enabled(false);
    entity->OnRemoveFromSpace(shared_from_this());
    if (contextValue) contextValue->Remove(entity);
    entity->space(nullptr);
}

// Returns a mask in which bit i means that job i serves the subscriber's class; if jobs 0 and 2
// serve it, the result is 1 + 4 = 5. The answer is looked up in a small slot table, then in the
// map, and only then worked out by asking the jobs.
std::uint64_t Space::JobsServing(const Jobs::ISubscriber& subscriber) {
    // The list made with the space may have been replaced since the answers were kept.
    if (servingJobsData != jobs.data() || servingJobsSize != jobs.size()) {
        jobsByKind.clear();
        knownServing.fill({});
        servingJobsData = jobs.data();
        servingJobsSize = jobs.size();
    }
    const std::type_info* kind = &typeid(subscriber);
    // Different classes may share a slot, so the stored kind is compared first; on a mismatch the
    // slot is overwritten, while the map keeps both answers.
    KnownServing& slot = knownServing[KnownServingSlot(kind)];
    if (slot.kind == kind) return slot.serving;
    if (const auto known = jobsByKind.find(kind); known != jobsByKind.end()) {
        slot = {kind, known->second};
        return known->second;
    }
    std::uint64_t serving = 0;
    // The mask has 64 bits, so the loop stops there; shifting further would be undefined.
    for (std::size_t index = 0; index < jobs.size() && index < 64; ++index)
        if (jobs[index]->ServesKind(subscriber)) serving |= std::uint64_t{1} << index;
    jobsByKind.emplace(kind, serving);
    slot = {kind, serving};
    return serving;
}

void Space::Subscribe(const std::shared_ptr<Jobs::ISubscriber>& subscriber) {
    if (!subscriber) return;
    // The job list is made once, with the space, and no job's subscription changes it: every item's
    // entry and exit walks it in place instead of copying it. Most jobs serve one interface that
    // most classes lack: they are left out by the class's kept answer instead of being asked each time.
    const std::uint64_t serving = JobsServing(*subscriber);
    for (std::size_t index = 0; index < jobs.size(); ++index)
        if (Serves(serving, index) && jobs[index]->IsSuitable(subscriber)) jobs[index]->Subscribe(subscriber);
}

void Space::Unsubscribe(const std::shared_ptr<Jobs::ISubscriber>& subscriber) {
    if (!subscriber) return;
    const std::uint64_t serving = JobsServing(*subscriber);
    // IsSuitable is not asked here, so a subscriber whose suitability has changed since it
    // subscribed is still taken off.
    for (std::size_t index = 0; index < jobs.size(); ++index)
        if (Serves(serving, index)) jobs[index]->Unsubscribe(subscriber);
}

std::vector<std::shared_ptr<Jobs::IJob>> Space::RegisterJobs() {
    auto made =
        Jobs::JobUtility::Emit<Jobs::IJob>(Jobs::JobUtility::Inheritors<ISpaceJob>(Jobs::JobUtility::AllJobs()));
    // Weak, because the space owns its jobs and strong references back would keep both alive.
    const std::weak_ptr<Space> self = weak_from_this();
    for (const auto& job : made) {
        job->SetContext(contextValue);
        if (const auto spaceJob = std::dynamic_pointer_cast<ISpaceJob>(job)) spaceJob->SetSpace(self);
    }
    // Stable, so jobs of equal priority keep the order of their registration on every run.
    std::stable_sort(made.begin(), made.end(),
                     [](const auto& left, const auto& right) { return left->GetPriority() > right->GetPriority(); });
    return made;
}

void Space::Pause() {
    // At 3 per unscaled second, going from 1 to 0 takes about a third of a second.
    SetTimeScaleSmooth(0, 3);
    onPause.Invoke();
}

void Space::Unpause() {
    SetTimeScaleSmooth(1, 3);
    onUnpause.Invoke();
}

void Space::SetTimeScale(float scale) {
    scale = std::max(scale, 0.0f);
    if (time) time->Scale(scale);
    // One value per physics job class, shared by all spaces: the last space to set it wins.
    Jobs::Physics2DJob::TimeScale = scale;
    Jobs::Physics3DJob::TimeScale = scale;
}

void Space::SetTimeScaleSmooth(float scale, float speed) {
    targetTimeScale = scale;
    timeScaleChangingSpeed = speed;
    // A running routine reads the target and speed at each step, so a new call redirects it and no
    // second one is started.
    if (timeScaleChangingLogic) return;
    // Stored before it runs: its first step may already finish and clear the field.
    timeScaleChangingLogic = TimeScaleChangingLogic();
    coroutine->Run(timeScaleChangingLogic);
}

Enumerator Space::TimeScaleChangingLogic() {
    while (true) {
        if (time->Scale() == targetTimeScale) {
            SetTimeScale(targetTimeScale);
            // Lets the next SetTimeScaleSmooth start a fresh routine.
            timeScaleChangingLogic = Enumerator();
            co_return;
        }
        SetTimeScale(time->Scale());
        co_yield nullptr;
        // Uses unscaled time, so the easing keeps its pace whatever the engine's time scale is.
        time->Scale(
            MoveTowards(time->Scale(), targetTimeScale, Engine::Time::UnscaledDeltaTime() * timeScaleChangingSpeed));
    }
}

// Creates the clock and publishes it with the core and the space in the context. Easing reads the
// clock unchecked, so this must run before Pause or SetTimeScaleSmooth.
void Space::Initialize() {
    time = std::make_shared<SpaceTime>();
    contextValue->SetArgument<SpaceTime>(time);
    contextValue->SetArgument<CoroutineCore>(coroutine);
    contextValue->SetArgument<Space>(shared_from_this());
    coroutine->Run(time->Updating());
}

Enumerator Space::Creation() {
    Enumerator complete = Complete();
    co_yield complete;
}

void Space::OnDisable() {
    if (root && root->gameObject()) root->gameObject()->SetActive(false);
    isEnabled = false;
    // Only entities enabled at this moment are remembered, so OnEnable does not switch on those
    // that were already off.
    enabledCache.clear();
    if (!contextValue) return;
    for (const auto& entity : contextValue->GetAll<GameEntity>()) {
        if (!entity->enabled()) continue;
        enabledCache.push_back(entity);
        entity->enabled(false);
    }
}

void Space::OnEnable() {
    isEnabled = true;
    if (root && root->gameObject()) root->gameObject()->SetActive(true);
    // Moved into a local first, so entities that hide the space again while being enabled cannot
    // disturb this loop.
    const auto cache = std::move(enabledCache);
    enabledCache.clear();
    // An entity killed while the space was hidden stays dead.
    for (const auto& entry : cache)
        if (const auto entity = entry.lock(); IsAlive(entity)) entity->enabled(true);
}

// The flag is set first, so a nested call from a listener returns at once.
void Space::Destroy() {
    if (destroyed) return;
    destroyed = true;
    // Keeps the space alive to the end of this method, even though erasing it from the list may
    // drop the last other reference.
    const std::shared_ptr<Space> self = shared_from_this();
    UIRefreshLink::Space(self, UIRefreshLink::Request::Leave);
    onDestroy.Invoke();
    // The easing routine holds the space and the space holds it: let go of it, or neither is freed.
    if (timeScaleChangingLogic) {
        coroutine->StopAll(timeScaleChangingLogic);
        timeScaleChangingLogic = Enumerator();
    }
    if (contextValue) contextValue->Destroy();
    // A routine of the own core may be destroying the space: its pass clears the core when it ends.
    if (!coroutine->InUpdate()) coroutine->Clear();
    // Takes the space out of the shared count if it is destroyed during its creation.
    Busy(false);
    if (contextValue)
        for (const auto& entity : contextValue->GetAll<GameEntity>()) RemoveItem(entity);
    std::erase(all(), self);
    if (root)
        if (const auto object = root->gameObject(); object && object->IsAlive()) Engine::GameObject::Destroy(object);
}

std::string Space::ClassName() const { return SpaceClass::ClassNameOf(typeid(*this)); }

// Runs once per loop kind on the global core. A disabled space keeps its routine but steps nothing
// until it is enabled again.
Enumerator Space::SpaceUpdate(CoroutineCore::Loop loop) {
    while (!destroyed) {
        if (isEnabled) {
            coroutine->Update(loop);
            // Destroy leaves the core alone while it is updating, so it is cleared here once its
            // pass has ended.
            if (destroyed) {
                coroutine->Clear();
                co_return;
            }
            if (loop == CoroutineCore::Loop::Update) {
                // By index: the list never changes, and each job is held by it for the whole pass.
                for (std::size_t index = 0; index < updateJobs.size(); ++index) updateJobs[index]->Do();
                OnUpdate();
            }
        }
        co_yield nullptr;
    }
}

// Setting the same value again is ignored, so each space counts at most once.
void Space::Busy(bool value) {
    if (value == busy) return;
    busy = value;
    BusyCount() += value ? 1 : -1;
}

} // namespace Korvane::Spaces
