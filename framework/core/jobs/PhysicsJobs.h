#pragma once

#include "framework/core/events/Event.h"
#include "framework/core/jobs/Job.h"

namespace Korvane::Jobs {

/// Which side of a manual physics step is running.
enum class Stage { BeforeSimulate = 0, AfterSimulate = 1 };

/// What the 2D and 3D physics jobs share: the stepping loop on the global core, the step's timing,
/// and the hook into the global step while there are subscribers. Self supplies the engine world
/// (`ManualStepping`, `StepEngine`) and the subscriber calls (`Notify`); each Self has its own statics.
template <class Self, class S> class PhysicsJob : public Job<S>, public Spaces::ISpaceJob {
public:
    ~PhysicsJob() override;
    std::shared_ptr<Spaces::Space> space() const override { return owningSpace.lock(); }
    void SetSpace(std::weak_ptr<Spaces::Space> value) override { owningSpace = std::move(value); }
    /// True while hooked into the global step.
    bool active() const { return hooked; }

    /// Raised before and after each step.
    static Event<>& onSimulate();
    /// Length of the current step in seconds.
    static inline float DeltaTime = 0;
    /// Multiplier from scaled time to step length.
    static inline float TimeScale = 1;
    /// The side of the step being raised.
    static inline Stage stage = Stage::BeforeSimulate;

    /// Launch step (order 0, once per job type): runs the stepping loop on the global core.
    static void Initialize();
    /// Begins the stepping loop: remembers the scaled time and says whether the engine's physics is
    /// left to this job (otherwise the loop ends at once).
    static bool BeginSimulation();
    /// One step of the loop: raise before, step the engine by the scaled time since the last step,
    /// raise after.
    static void SimulateStep();
    /// Back to the defaults (for tests).
    static void Reset();

protected:
    void ToWork() override;
    void OnSubscribe(const std::shared_ptr<S>&) override;
    void OnUnsubscribe(const std::shared_ptr<S>&) override;

private:
    static inline float remembered = 0;
    std::weak_ptr<Spaces::Space> owningSpace;
    bool hooked = false;
    Event<>::Token token = 0;
};

/// Calls its subscribers before and after each manual 2D physics step. It is hooked into the
/// global step while it has subscribers.
class Physics2DJob : public PhysicsJob<Physics2DJob, IPhysic2DSimulated> {
public:
    /// The launch step's once-key and the profiler area of the engine step.
    static constexpr const char* onceKey = "Physics2D";
    static constexpr const char* area = "Physics2D Simulate";
    /// True when the engine's 2D physics is in manual mode.
    static bool ManualStepping();
    /// Steps the engine's 2D world.
    static void StepEngine(float deltaTime);
    /// Calls one subscriber for the current side of the step.
    static void Notify(IPhysic2DSimulated& subscriber);
};

/// The same around each manual 3D physics step (the engine's 3D world is empty).
class Physics3DJob : public PhysicsJob<Physics3DJob, IPhysic3DSimulated> {
public:
    /// The launch step's once-key and the profiler area of the engine step.
    static constexpr const char* onceKey = "Physics3D";
    static constexpr const char* area = "Physics3D Simulate";
    /// True when the engine's 3D automatic simulation is off.
    static bool ManualStepping();
    /// Steps the engine's 3D world.
    static void StepEngine(float deltaTime);
    /// Calls one subscriber for the current side of the step.
    static void Notify(IPhysic3DSimulated& subscriber);
};

extern template class PhysicsJob<Physics2DJob, IPhysic2DSimulated>;
extern template class PhysicsJob<Physics3DJob, IPhysic3DSimulated>;

} // namespace Korvane::Jobs
