/*
 * Steps the engine's 2D and 3D physics by hand and tells subscribers before and after each step.
 * Initialize starts a coroutine that calls SimulateStep once per pass; this raises onSimulate,
 * steps the engine and raises it again. A job hooks its Do into that event while it has
 * subscribers, and ToWork reads the static stage to pick the call. The 2D and 3D halves work alike
 * but keep separate state.
 */
#include "framework/core/PhysicsJobs.h"

#include "engine/Debug.h"
#include "engine/Physics2D.h"
#include "engine/Physics3D.h"
#include "engine/Time.h"
#include "framework/core/Enumerator.h"
#include "framework/core/GlobalCoroutine.h"
#include "framework/core/OnceAccess.h"
#include "framework/debug/KProfiler.h"

namespace Korvane::Jobs {
namespace {

// Handler exceptions go to the log, so the engine step and the second raise still happen.
void RaiseIsolated(const Event<>& event) {
    event.InvokeIsolated([](const std::exception_ptr& error) { Engine::Debug::LogException(error); });
}

// Scaled time of the last step, from which the next step's length is measured.
float& Remembered2D() {
    static float time = 0;
    return time;
}

float& Remembered3D() {
    static float time = 0;
    return time;
}

/// The stepping loop: every pass, the first included, while the engine leaves stepping to it.
template <class J> Enumerator Simulate() {
    // The mode is read only here; a loop that has begun does not check it again.
    if (!J::BeginSimulation()) co_return;
    while (true) {
        J::SimulateStep();
        // Hands control back until the next pass; without it the loop would never return.
        co_yield nullptr;
    }
}

} // namespace

void Physics2DJob::Initialize() {
    // Lets a repeated launch pass by, as a second loop would step the same world twice per pass.
    if (!Utilities::OnceAccess::GetAccess("Physics2D")) return;
    Coroutines::GlobalCoroutine::Run(Simulate<Physics2DJob>());
}

void Physics3DJob::Initialize() {
    if (!Utilities::OnceAccess::GetAccess("Physics3D")) return;
    Coroutines::GlobalCoroutine::Run(Simulate<Physics3DJob>());
}

// These statics are shared by all 2D jobs, whatever space they belong to.
float Physics2DJob::DeltaTime = 0;
float Physics2DJob::TimeScale = 1;
Stage Physics2DJob::stage = Stage::BeforeSimulate;

Event<>& Physics2DJob::onSimulate() {
    static Event<> event;
    return event;
}

Physics2DJob::~Physics2DJob() {
    // The hooked lambda holds a raw this, so it must leave the event before the job is gone.
    if (hooked) onSimulate().Remove(token);
}

bool Physics2DJob::BeginSimulation() {
    // Without this, a loop starting at time 40 would take a first step of 40 seconds, measured
    // from 0.
    Remembered2D() = Engine::Time::CurrentTime();
    return Engine::Physics2D::simulationMode() == Engine::SimulationMode2D::Script;
}

void Physics2DJob::SimulateStep() {
    const float now = Engine::Time::CurrentTime();
    // From 12.0 to 12.5 with a TimeScale of 2 the step is 0.5 * 2 = 1 second.
    DeltaTime = (now - Remembered2D()) * TimeScale;
    Remembered2D() = now;
    // Must be set before the raise, because ToWork tells the two sides apart only by this value.
    stage = Stage::BeforeSimulate;
    RaiseIsolated(onSimulate());
    {
        // The block ends the profiled area before the second raise, so subscriber time is not
        // counted.
        const auto area = Profiling::KProfiler::Area("Physics2D Simulate");
        Engine::Physics2D::Simulate(DeltaTime);
    }
    stage = Stage::AfterSimulate;
    RaiseIsolated(onSimulate());
}

// Resets the shared numbers only; hooks, subscribers and a running loop stay as they are.
void Physics2DJob::Reset() {
    DeltaTime = 0;
    TimeScale = 1;
    stage = Stage::BeforeSimulate;
    Remembered2D() = 0;
}

void Physics2DJob::ToWork() {
    // Subscribers added during the pass wait for the next one, and the second test stops the loop
    // if the list shrinks.
    const std::size_t count = list.size();
    for (std::size_t index = 0; index < count && index < list.size(); ++index) {
        const auto subscriber = list[index];
        Isolated([&] {
            if (stage == Stage::BeforeSimulate)
                subscriber->BeforeSimulatePhysic2D(DeltaTime);
            else
                subscriber->AfterSimulatePhysic2D();
        });
    }
}

void Physics2DJob::OnSubscribe(const std::shared_ptr<IPhysic2DSimulated>&) {
    // One hook serves all subscribers; a second would call each of them twice per raise.
    if (hooked) return;
    hooked = true;
    token = onSimulate().Add([this] { Do(); });
}

void Physics2DJob::OnUnsubscribe(const std::shared_ptr<IPhysic2DSimulated>&) {
    // Unhooks only when the last subscriber has left the list.
    if (!hooked || !list.empty()) return;
    hooked = false;
    onSimulate().Remove(token);
}

// Separate from the 2D values, so scaling one kind of physics leaves the other alone.
float Physics3DJob::DeltaTime = 0;
float Physics3DJob::TimeScale = 1;
Stage Physics3DJob::stage = Stage::BeforeSimulate;

Event<>& Physics3DJob::onSimulate() {
    static Event<> event;
    return event;
}

Physics3DJob::~Physics3DJob() {
    if (hooked) onSimulate().Remove(token);
}

bool Physics3DJob::BeginSimulation() {
    Remembered3D() = Engine::Time::CurrentTime();
    // 3D has an on/off flag where 2D has a mode, so manual stepping here means the flag is off.
    return !Engine::Physics3D::autoSimulation();
}

void Physics3DJob::SimulateStep() {
    const float now = Engine::Time::CurrentTime();
    DeltaTime = (now - Remembered3D()) * TimeScale;
    Remembered3D() = now;
    // The same order as in 2D: DeltaTime and stage are ready before subscribers hear of the step.
    stage = Stage::BeforeSimulate;
    RaiseIsolated(onSimulate());
    {
        const auto area = Profiling::KProfiler::Area("Physics3D Simulate");
        Engine::Physics3D::Simulate(DeltaTime);
    }
    stage = Stage::AfterSimulate;
    RaiseIsolated(onSimulate());
}

void Physics3DJob::Reset() {
    DeltaTime = 0;
    TimeScale = 1;
    stage = Stage::BeforeSimulate;
    Remembered3D() = 0;
}

void Physics3DJob::ToWork() {
    const std::size_t count = list.size();
    for (std::size_t index = 0; index < count && index < list.size(); ++index) {
        const auto subscriber = list[index];
        Isolated([&] {
            // Only the call before the step gets its length; the one after takes no argument.
            if (stage == Stage::BeforeSimulate)
                subscriber->BeforeSimulatePhysic3D(DeltaTime);
            else
                subscriber->AfterSimulatePhysic3D();
        });
    }
}

void Physics3DJob::OnSubscribe(const std::shared_ptr<IPhysic3DSimulated>&) {
    if (hooked) return;
    hooked = true;
    token = onSimulate().Add([this] { Do(); });
}

void Physics3DJob::OnUnsubscribe(const std::shared_ptr<IPhysic3DSimulated>&) {
    if (!hooked || !list.empty()) return;
    // Clearing the flag lets a later subscriber hook in again and keeps the destructor from
    // removing the token twice.
    hooked = false;
    onSimulate().Remove(token);
}

} // namespace Korvane::Jobs
