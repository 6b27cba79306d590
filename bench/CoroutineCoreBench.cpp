#include "framework/core/routines/CoroutineCore.h"
#include "framework/core/routines/Waits.h"

#include <benchmark/benchmark.h>

namespace {

using Korvane::Enumerator;
using Korvane::Coroutines::CoroutineCore;

constexpr int routineCount = 10000;

Enumerator YieldNothing() {
    for (;;) co_yield nullptr;
}

// No frame runs during the benchmark, so the wait never ends: every pass steps the nested wait.
Enumerator WaitNested() {
    for (;;) co_yield Korvane::Coroutines::WaitRel(3600);
}

void RunPasses(benchmark::State& state, Enumerator (*body)()) {
    CoroutineCore core;
    for (int index = 0; index < routineCount; ++index) core.Run(body());
    for (auto _ : state) core.Update(CoroutineCore::Loop::Update);
    state.SetItemsProcessed(state.iterations() * routineCount);
}

/// One pass over 10,000 routines that yield nothing.
void PassYieldingNothing(benchmark::State& state) { RunPasses(state, YieldNothing); }

/// One pass over 10,000 routines each waiting on a nested wait.
void PassWaitingOnNestedWaits(benchmark::State& state) { RunPasses(state, WaitNested); }

} // namespace

BENCHMARK(PassYieldingNothing)->Unit(benchmark::kMicrosecond);
BENCHMARK(PassWaitingOnNestedWaits)->Unit(benchmark::kMicrosecond);
