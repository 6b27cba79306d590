#pragma once

#include "engine/scene/Transform.h"
#include "framework/core/contexts/ILiveContexted.h"
#include "framework/core/contexts/LiveContext.h"
#include "framework/core/entities/GameEntity.h"
#include "framework/core/events/Event.h"
#include "framework/core/input/Clickables.h"
#include "framework/core/jobs/JobInterfaces.h"
#include "framework/core/routines/CoroutineCore.h"
#include "framework/core/routines/Enumerator.h"
#include "framework/core/spaces/SpaceTime.h"
#include "framework/core/types/TypeRegistry.h"
#include "framework/core/values/KRandom.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace Korvane::Spaces {

class Space;

/// A class of spaces as the static operations take it: its short name, how to make one, and the
/// test whether a space is an instance. Made from a registered class or from a C++ type.
struct SpaceClass {
    std::string name;
    /// Makes an instance, given the context for a constructor that takes one; none when the class
    /// has no usable constructor.
    std::function<std::shared_ptr<Space>(const std::shared_ptr<ContentManager::LiveContext>&)> make;
    std::function<bool(const Space&)> isInstance;

    /// The class of S.
    template <class S> static SpaceClass Of();
    /// A registered class; "Wrong Space type" when it is none or not a space.
    static SpaceClass From(const TypeInfo* type);
    /// The registered short name of a class, or its C++ name without namespaces.
    static std::string ClassNameOf(const std::type_info& type);
};

/// One self-contained world of the game: its own live context, routine core, clock, jobs, root
/// object, generator and clickables. Concrete spaces override Complete, which builds their content.
class Space : public ContentManager::ILiveContextHolder, public std::enable_shared_from_this<Space> {
public:
    /// Made by a parameterless constructor.
    Space();
    /// Made with the context to use when Create is given none.
    explicit Space(std::shared_ptr<ContentManager::LiveContext> context);
    Space(const Space&) = delete;
    Space& operator=(const Space&) = delete;
    ~Space() override = default;

    /// Every space not yet destroyed, in creation order.
    static std::vector<std::shared_ptr<Space>>& all();
    /// The counter behind the names of the contexts spaces create; shared by all classes, never reset.
    static std::int32_t& indexer();
    /// Waiters for a space not yet created.
    static std::vector<std::function<bool(const std::shared_ptr<Space>&)>>& catchers();
    /// Number of spaces under creation.
    static std::int32_t countOfBusy();

    /// Creates, initialises and registers a disabled space of the class.
    static std::shared_ptr<Space> Create(const SpaceClass& type,
                                         const std::shared_ptr<ContentManager::LiveContext>& context = {});
    /// Create for a registered class.
    static std::shared_ptr<Space> Create(const TypeInfo* type,
                                         const std::shared_ptr<ContentManager::LiveContext>& context = {});
    /// Create for class S.
    template <class S>
    static std::shared_ptr<S> Create(const std::shared_ptr<ContentManager::LiveContext>& context = {}) {
        return std::static_pointer_cast<S>(Create(SpaceClass::Of<S>(), context));
    }
    /// Enables the first space of the class, creating and building it first when there is none.
    static void Show(const SpaceClass& type, std::function<void(const std::shared_ptr<Space>&)> onCreate = {});
    /// Show for a registered class; an unusable one fails in the routine's first step.
    static void Show(const TypeInfo* type, std::function<void(const std::shared_ptr<Space>&)> onCreate = {});
    /// Show for class S.
    template <class S> static void Show(std::function<void(const std::shared_ptr<S>&)> onCreate = {}) {
        Show(SpaceClass::Of<S>(), Typed<S>(std::move(onCreate)));
    }
    /// Creates a space of the class and waits for its Creation, flagged busy meanwhile.
    static Enumerator Prepare(SpaceClass type, std::function<void(const std::shared_ptr<Space>&)> onCreate);
    /// Disables the first space of the class when it is enabled.
    static void Hide(const SpaceClass& type);
    /// Hide for a registered class.
    static void Hide(const TypeInfo* type);
    /// Hide for class S.
    template <class S> static void Hide() { Hide(SpaceClass::Of<S>()); }
    /// Destroys every space that is an S.
    template <class S> static void KillAll() {
        const auto snapshot = all();
        for (const auto& space : snapshot)
            if (std::dynamic_pointer_cast<S>(space)) space->Destroy();
    }
    /// Destroys every space (the scene's unload).
    static void DestroyAll();
    /// Offers the existing spaces to the filter, stopping at the first it accepts; otherwise keeps
    /// it for the spaces created later.
    static void CatchSpace(std::function<bool(const std::shared_ptr<Space>&)> filter);
    /// CatchSpace for spaces that are an S and meet the filter (when given).
    template <class S> static void CatchSpace(std::function<bool(const std::shared_ptr<S>&)> filter) {
        CatchSpace([filter = std::move(filter)](const std::shared_ptr<Space>& space) {
            const auto typed = std::dynamic_pointer_cast<S>(space);
            return typed && (!filter || filter(typed));
        });
    }
    /// Calls the action with the first space that is an S, now or when one is created.
    template <class S> static void BlindCatchSpace(std::function<void(const std::shared_ptr<S>&)> action) {
        if (!action) return;
        CatchSpace([action = std::move(action)](const std::shared_ptr<Space>& space) {
            const auto typed = std::dynamic_pointer_cast<S>(space);
            if (!typed) return false;
            action(typed);
            return true;
        });
    }
    /// Whether any space is under creation.
    static bool AnyBusy() { return countOfBusy() > 0; }
    /// The launch step: destroys every space when the scene unloads.
    static void InitializeOnLoad();

    /// The space's registry of clickable items.
    Controls::Clickables clickables;
    /// The space's own routine core, stepped only while the space is enabled.
    const std::shared_ptr<Coroutines::CoroutineCore> coroutine;
    /// The space's generator.
    std::shared_ptr<Utilities::KRandom> random;
    /// The space's jobs, highest priority first; set once, when the space is created.
    std::vector<std::shared_ptr<Jobs::IJob>> jobs;
    /// The root object's transform; every body of the space hangs under it.
    std::shared_ptr<Engine::Transform> root;
    /// The space's clock, made by Initialize.
    std::shared_ptr<SpaceTime> time;
    /// Target of the smooth time-scale change.
    float targetTimeScale = 1;
    /// Speed of the smooth change in scale units per second of real time.
    float timeScaleChangingSpeed = 3;
    /// The running smooth change, none when idle.
    Enumerator timeScaleChangingLogic;
    /// Raised by Pause.
    Event<> onPause;
    /// Raised by Unpause.
    Event<> onUnpause;
    /// Entities that were enabled when the space was disabled.
    std::vector<std::weak_ptr<GameEntity>> enabledCache;
    /// Raised by Destroy.
    Event<> onDestroy;
    /// Raised by AddItem with the added entity.
    Event<std::shared_ptr<GameEntity>> onAddItem;

    /// The space's live context.
    const std::shared_ptr<ContentManager::LiveContext>& context() const { return contextValue; }
    /// Moves the space to another context: the old one forgets it, the new one publishes it.
    void context(const std::shared_ptr<ContentManager::LiveContext>& value);
    /// The owned context.
    std::shared_ptr<ContentManager::LiveContext> GetContext() override { return contextValue; }
    /// Whether the space runs.
    bool enabled() const { return isEnabled; }
    /// A different value is stored and OnEnable or OnDisable runs; a destroyed space stays disabled.
    void enabled(bool value);
    /// Whether the space runs its Creation under Prepare.
    bool IsBusy() const { return busy; }
    /// True once Destroy has begun.
    bool IsDestroyed() const { return destroyed; }

    /// Adds the entity to the context and the space, and enables it.
    void AddItem(const std::shared_ptr<GameEntity>& entity);
    /// Disables the entity, takes it out of the space and the context.
    void RemoveItem(const std::shared_ptr<GameEntity>& entity);

    /// Subscribes the object to every job that accepts it, in job order.
    void Subscribe(const std::shared_ptr<Jobs::ISubscriber>& subscriber);
    /// Subscribes the object to the first job that is a J; "Job is not found" when there is none.
    template <class J> void Subscribe(const std::shared_ptr<Jobs::ISubscriber>& subscriber) {
        const auto job = GetJob<J>();
        if (!job) throw std::runtime_error("Job is not found");
        job->Subscribe(subscriber);
    }
    /// Unsubscribes the object from every job, in job order.
    void Unsubscribe(const std::shared_ptr<Jobs::ISubscriber>& subscriber);
    /// The first job that is a J, or none.
    template <class J> std::shared_ptr<J> GetJob() const {
        for (const auto& job : jobs)
            if (auto typed = KindPointerCast<J>(job)) return typed;
        return nullptr;
    }
    /// The jobs that are a J, in job order.
    template <class J> std::vector<std::shared_ptr<J>> GetJobs() const {
        std::vector<std::shared_ptr<J>> found;
        for (const auto& job : jobs)
            if (auto typed = KindPointerCast<J>(job)) found.push_back(std::move(typed));
        return found;
    }

    /// Eases the scale to 0 and raises onPause.
    void Pause();
    /// Eases the scale to 1 and raises onUnpause.
    void Unpause();
    /// Sets the clock's scale (at least 0) and the physics time scale.
    void SetTimeScale(float scale);
    /// Moves the scale towards a target at a speed per second of real time.
    void SetTimeScaleSmooth(float scale, float speed = 3);
    /// Whether a smooth change runs.
    bool TimeScaleChanging() const { return static_cast<bool>(timeScaleChangingLogic); }

    /// Sets up the clock and publishes the space's parts in its context.
    virtual void Initialize();
    /// Builds the space; the base waits for Complete.
    virtual Enumerator Creation();
    /// Builds the concrete space's content.
    virtual Enumerator Complete() = 0;
    /// One new instance of every registered space job, bound to this space, highest priority first.
    virtual std::vector<std::shared_ptr<Jobs::IJob>> RegisterJobs();
    /// Whether the space may be reused; false once destroyed.
    virtual bool IsActual() const { return !destroyed; }
    /// Runs when the space becomes disabled.
    virtual void OnDisable();
    /// Runs when the space becomes enabled.
    virtual void OnEnable();
    /// Runs at the end of each enabled update frame; nothing in the base.
    virtual void OnUpdate() {}
    /// The final end of the space: kills its entities, stops its routines, destroys its root.
    virtual void Destroy();

    /// The short name of the space's class.
    std::string ClassName() const;

private:
    template <class S>
    static std::function<void(const std::shared_ptr<Space>&)>
    Typed(std::function<void(const std::shared_ptr<S>&)> action) {
        if (!action) return {};
        return [action = std::move(action)](const std::shared_ptr<Space>& space) {
            action(std::static_pointer_cast<S>(space));
        };
    }
    static Enumerator Showing(SpaceClass type, std::function<void(const std::shared_ptr<Space>&)> onCreate);
    static Enumerator ShowingRegistered(const TypeInfo* type,
                                        std::function<void(const std::shared_ptr<Space>&)> onCreate);
    static std::shared_ptr<Space> FirstOf(const SpaceClass& type);
    static void OfferToCatchers(const std::shared_ptr<Space>& space);
    Enumerator SpaceUpdate(Coroutines::CoroutineCore::Loop loop);
    Enumerator TimeScaleChangingLogic();
    void Busy(bool value);

    std::shared_ptr<ContentManager::LiveContext> contextValue;
    std::shared_ptr<ContentManager::LiveContext> constructedContext;
    // The jobs that work every frame, picked once from the fixed job list instead of at every pass.
    std::vector<std::shared_ptr<Jobs::IUpdateJob>> updateJobs;
    // For each class of subscriber seen, the jobs that may hold it, one bit per place in the job list
    // (jobs past the 64th are always asked). A class may show two type_info addresses across shared
    // objects, which costs only a second entry.
    std::uint64_t JobsServing(const Jobs::ISubscriber& subscriber);
    static bool Serves(std::uint64_t serving, std::size_t index) {
        return index >= 64 || ((serving >> index) & 1u) != 0;
    }
    std::unordered_map<const std::type_info*, std::uint64_t> jobsByKind;
    // A few of the kept answers, placed by the class record's address: every piece joins and leaves
    // through here, and the same handful of classes come back, so most never reach the map's hashing.
    struct KnownServing {
        const std::type_info* kind = nullptr;
        std::uint64_t serving = 0;
    };
    static constexpr std::size_t knownServingSlots = 16;
    static std::size_t KnownServingSlot(const std::type_info* kind) {
        return (reinterpret_cast<std::uintptr_t>(kind) >> 4) % knownServingSlots;
    }
    std::array<KnownServing, knownServingSlots> knownServing{};
    // The job list the kept answers were learnt from.
    const void* servingJobsData = nullptr;
    std::size_t servingJobsSize = 0;
    bool isEnabled = false;
    bool destroyed = false;
    bool busy = false;
};

template <class S> SpaceClass SpaceClass::Of() {
    static_assert(std::is_base_of_v<Space, S>, "a space class derives from Space");
    SpaceClass type;
    type.name = ClassNameOf(typeid(S));
    type.make = [](const std::shared_ptr<ContentManager::LiveContext>& context) -> std::shared_ptr<Space> {
        if constexpr (std::is_abstract_v<S>) {
            return nullptr;
        } else if constexpr (std::is_default_constructible_v<S>) {
            return std::make_shared<S>();
        } else if constexpr (std::is_constructible_v<S, std::shared_ptr<ContentManager::LiveContext>>) {
            return std::make_shared<S>(context);
        } else {
            return nullptr;
        }
    };
    type.isInstance = [](const Space& space) { return dynamic_cast<const S*>(&space) != nullptr; };
    return type;
}

} // namespace Korvane::Spaces
