#include "framework/core/routines/CoroutineCore.h"
#include "framework/core/routines/Waits.h"

#include <benchmark/benchmark.h>

namespace {

using Korvane::Enumerator;
using Korvane::Coroutines::CoroutineCore;

constexpr int routineCount = 10000;
constexpr int batchCount = 1000;

Enumerator YieldNothing() {
    for (;;) co_yield nullptr;
}

// No frame runs during the benchmark, so the wait never ends: every pass steps the nested wait.
Enumerator WaitNested() {
    for (;;) co_yield Korvane::Coroutines::WaitRel(3600);
}

Korvane::Park::Turn StayIdle(void*) { return Korvane::Park::Turn::Idle; }

Korvane::Park::Turn EndInPlace(void*) { return Korvane::Park::Turn::End; }

// Its turn answers that a step would do nothing, so the body is never resumed again.
Enumerator ParkedForever() {
    for (;;) co_yield Korvane::Park{&StayIdle, nullptr};
}

// Parks in its first step; its next turn ends it without resuming the body, as a resting chip's fall does.
Enumerator ParkThenEnd() { co_yield Korvane::Park{&EndInPlace, nullptr}; }

void RunPasses(benchmark::State& state, Enumerator (*body)()) {
    CoroutineCore core;
    for (int index = 0; index < routineCount; ++index) core.Run(body());
    for (auto _ : state) core.Update(CoroutineCore::Loop::Update);
    state.SetItemsProcessed(state.iterations() * routineCount);
}

Enumerator Once() { co_yield nullptr; }

Enumerator Nesting() { co_yield Once(); }

// Starts its batch from inside a pass, the way game routines start others, so each start is the deferred
// join and each end the sweep of complete routines.
Enumerator Spawner(CoroutineCore* core, Enumerator (*body)()) {
    for (;;) {
        for (int index = 0; index < batchCount; ++index) core->Run(body());
        co_yield nullptr;
    }
}

void RunLives(benchmark::State& state, Enumerator (*body)()) {
    CoroutineCore core;
    core.Run(Spawner(&core, body));
    for (auto _ : state) core.Update(CoroutineCore::Loop::Update);
    state.SetItemsProcessed(state.iterations() * batchCount);
}

/// Per pass, 1,000 routines start (first step included), take one more step and end.
void StartStepEnd(benchmark::State& state) { RunLives(state, Once); }

/// The same with a nested routine inside each: two starts, two first steps and two ends per routine.
void StartNestedStepEnd(benchmark::State& state) { RunLives(state, Nesting); }

/// One pass over 10,000 routines that yield nothing.
void PassYieldingNothing(benchmark::State& state) { RunPasses(state, YieldNothing); }

/// One pass over 10,000 routines each waiting on a nested wait.
void PassWaitingOnNestedWaits(benchmark::State& state) { RunPasses(state, WaitNested); }

/// One pass over 10,000 parked routines, each turn answered without resuming the body.
void PassOverParkedRoutines(benchmark::State& state) { RunPasses(state, ParkedForever); }

/// Per pass, 1,000 routines start, park in their first step and are ended by their next turn's answer.
void StartParkEnd(benchmark::State& state) { RunLives(state, ParkThenEnd); }

} // namespace

BENCHMARK(PassYieldingNothing)->Unit(benchmark::kMicrosecond);
BENCHMARK(PassWaitingOnNestedWaits)->Unit(benchmark::kMicrosecond);
BENCHMARK(StartStepEnd)->Unit(benchmark::kMicrosecond);
BENCHMARK(StartNestedStepEnd)->Unit(benchmark::kMicrosecond);
BENCHMARK(PassOverParkedRoutines)->Unit(benchmark::kMicrosecond);
BENCHMARK(StartParkEnd)->Unit(benchmark::kMicrosecond);
