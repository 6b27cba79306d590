/*
 * Steps the engine's 2D and 3D physics from global coroutines and lets jobs call their subscribers
 * on both sides of a step. SimulateStep sets the static step length and stage, then raises
 * onSimulate; a hooked job answers with Do, whose work is ToWork, and Notify reads the stage to
 * pick the subscriber call. A job is hooked from its first subscriber until its list is empty
 * again.
 */
#include "framework/core/jobs/PhysicsJobs.h"

#include "engine/loop/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics3D.h"
#include "engine/platform/Debug.h"
#include "framework/core/guards/OnceAccess.h"
#include "framework/core/routines/Enumerator.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/debug/profiling/KProfiler.h"

namespace Korvane::Jobs {
namespace {

void RaiseIsolated(const Event<>& event) {
    event.InvokeIsolated([](const std::exception_ptr& error) { Engine::Debug::LogException(error); });
}

/// The stepping loop: every pass, the first included, while the engine leaves stepping to it.
template <class J> Enumerator Simulate() {
    // Asked once, when the loop starts: a switch to manual stepping after that does not bring an
    // ended loop back.
    if (!J::BeginSimulation()) co_return;
    while (true) {
        J::SimulateStep();
        co_yield nullptr;
    }
}

} // namespace

template <class Self, class S> void PhysicsJob<Self, S>::Initialize() {
    if (!Utilities::OnceAccess::GetAccess(Self::onceKey)) return;
    Coroutines::GlobalCoroutine::Run(Simulate<Self>());
}

// One event per Self, shared by all jobs of that type whatever space they belong to.
template <class Self, class S> Event<>& PhysicsJob<Self, S>::onSimulate() {
    static Event<> event;
    return event;
}

// The handler captures a raw this, so it must leave the static event before the job is gone.
template <class Self, class S> PhysicsJob<Self, S>::~PhysicsJob() {
    if (hooked) onSimulate().Remove(token);
}

template <class Self, class S> bool PhysicsJob<Self, S>::BeginSimulation() {
    remembered = Engine::Time::CurrentTime();
    return Self::ManualStepping();
}

template <class Self, class S> void PhysicsJob<Self, S>::SimulateStep() {
    const float now = Engine::Time::CurrentTime();
    // With TimeScale 0.5, a move from 2.00 to 2.02 gives a step of 0.01.
    DeltaTime = (now - remembered) * TimeScale;
    remembered = now;
    stage = Stage::BeforeSimulate;
    RaiseIsolated(onSimulate());
    {
        const auto scope = Profiling::KProfiler::Area(Self::area);
        Self::StepEngine(DeltaTime);
    }
    // Must change before the second raise, or Notify would repeat the before call.
    stage = Stage::AfterSimulate;
    RaiseIsolated(onSimulate());
}

template <class Self, class S> void PhysicsJob<Self, S>::Reset() {
    DeltaTime = 0;
    TimeScale = 1;
    stage = Stage::BeforeSimulate;
    remembered = 0;
}

template <class Self, class S> void PhysicsJob<Self, S>::ToWork() {
    const std::size_t count = this->list.size();
    // The count is taken up front, so subscribers added by a callback wait for the next raise; the
    // second test covers a list that shrinks meanwhile.
    for (std::size_t index = 0; index < count && index < this->list.size(); ++index) {
        // This share keeps the subscriber alive through its own callback, even if it unsubscribes
        // there.
        const auto subscriber = this->list[index];
        this->Isolated([&] { Self::Notify(*subscriber); });
    }
}

template <class Self, class S> void PhysicsJob<Self, S>::OnSubscribe(const std::shared_ptr<S>&) {
    // One handler serves the whole list; a second would notify everyone twice.
    if (hooked) return;
    hooked = true;
    token = onSimulate().Add([this] { this->Do(); });
}

template <class Self, class S> void PhysicsJob<Self, S>::OnUnsubscribe(const std::shared_ptr<S>&) {
    if (!hooked || !this->list.empty()) return;
    hooked = false;
    onSimulate().Remove(token);
}

// The header declares these instantiations extern, so the member bodies are emitted here; another
// Self needs its own line.
template class PhysicsJob<Physics2DJob, IPhysic2DSimulated>;
template class PhysicsJob<Physics3DJob, IPhysic3DSimulated>;

bool Physics2DJob::ManualStepping() { return Engine::Physics2D::simulationMode() == Engine::SimulationMode2D::Script; }

void Physics2DJob::StepEngine(float deltaTime) { Engine::Physics2D::Simulate(deltaTime); }

void Physics2DJob::Notify(IPhysic2DSimulated& subscriber) {
    if (stage == Stage::BeforeSimulate)
        subscriber.BeforeSimulatePhysic2D(DeltaTime);
    else
        subscriber.AfterSimulatePhysic2D();
}

bool Physics3DJob::ManualStepping() { return !Engine::Physics3D::autoSimulation(); }

void Physics3DJob::StepEngine(float deltaTime) { Engine::Physics3D::Simulate(deltaTime); }

void Physics3DJob::Notify(IPhysic3DSimulated& subscriber) {
    if (stage == Stage::BeforeSimulate)
        subscriber.BeforeSimulatePhysic3D(DeltaTime);
    else
        subscriber.AfterSimulatePhysic3D();
}

} // namespace Korvane::Jobs
