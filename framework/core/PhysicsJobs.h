#pragma once

#include "framework/core/Event.h"
#include "framework/core/Job.h"

namespace Korvane::Jobs {

/// Which side of a manual physics step is running.
enum class Stage { BeforeSimulate = 0, AfterSimulate = 1 };

/// Calls its subscribers before and after each manual 2D physics step. It is hooked into the
/// global step while it has subscribers.
class Physics2DJob : public Job<IPhysic2DSimulated>, public Spaces::ISpaceJob {
public:
    ~Physics2DJob() override;
    std::shared_ptr<Spaces::Space> space() const override { return owningSpace.lock(); }
    void SetSpace(std::weak_ptr<Spaces::Space> value) override { owningSpace = std::move(value); }
    /// True while hooked into the global step.
    bool active() const { return hooked; }

    /// Raised before and after each step.
    static Event<>& onSimulate();
    /// Length of the current step in seconds.
    static float DeltaTime;
    /// Multiplier from scaled time to step length.
    static float TimeScale;
    /// The side of the step being raised.
    static Stage stage;

    /// Launch step (order 0, once: "Physics2D"): runs the stepping loop on the global core.
    static void Initialize();
    /// Begins the stepping loop: remembers the scaled time and says whether the engine's 2D physics
    /// is in manual mode (otherwise the loop ends at once).
    static bool BeginSimulation();
    /// One step of the loop: raise before, step the engine by the scaled time since the last step,
    /// raise after.
    static void SimulateStep();
    /// Back to the defaults (for tests).
    static void Reset();

protected:
    void ToWork() override;
    void OnSubscribe(const std::shared_ptr<IPhysic2DSimulated>&) override;
    void OnUnsubscribe(const std::shared_ptr<IPhysic2DSimulated>&) override;

private:
    std::weak_ptr<Spaces::Space> owningSpace;
    bool hooked = false;
    Event<>::Token token = 0;
};

/// The same around each manual 3D physics step (the engine's 3D world is empty).
class Physics3DJob : public Job<IPhysic3DSimulated>, public Spaces::ISpaceJob {
public:
    ~Physics3DJob() override;
    std::shared_ptr<Spaces::Space> space() const override { return owningSpace.lock(); }
    void SetSpace(std::weak_ptr<Spaces::Space> value) override { owningSpace = std::move(value); }
    /// The same as for the 2D job.
    bool active() const { return hooked; }

    static Event<>& onSimulate();
    static float DeltaTime;
    static float TimeScale;
    static Stage stage;

    /// Launch step (order 0, once: "Physics3D"): runs the stepping loop on the global core.
    static void Initialize();
    /// Remembers the scaled time; true when the engine's 3D automatic simulation is off.
    static bool BeginSimulation();
    static void SimulateStep();
    static void Reset();

protected:
    void ToWork() override;
    void OnSubscribe(const std::shared_ptr<IPhysic3DSimulated>&) override;
    void OnUnsubscribe(const std::shared_ptr<IPhysic3DSimulated>&) override;

private:
    std::weak_ptr<Spaces::Space> owningSpace;
    bool hooked = false;
    Event<>::Token token = 0;
};

} // namespace Korvane::Jobs
