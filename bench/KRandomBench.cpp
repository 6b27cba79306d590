#include "framework/core/values/KRandom.h"

#include <benchmark/benchmark.h>

namespace {

using Korvane::Utilities::KRandom;

// Ten million integer range draws, as a board fill makes one per chip.
void IntegerRangeDraws(benchmark::State& state) {
    KRandom random(12345);
    for (auto _ : state) {
        std::int64_t sum = 0;
        for (int i = 0; i < 10000000; ++i) sum += random.Range(0, 5);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 10000000);
}
BENCHMARK(IntegerRangeDraws)->Unit(benchmark::kMillisecond);

// Ten million keyed draws: each one computes the key's checksum.
void KeyedDraws(benchmark::State& state) {
    KRandom random(12345);
    for (auto _ : state) {
        std::int64_t sum = 0;
        for (int i = 0; i < 10000000; ++i) sum += random.Range(0, 5, "Chip");
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 10000000);
}
BENCHMARK(KeyedDraws)->Unit(benchmark::kMillisecond);

} // namespace
