/*
 * Times hash-map look-ups keyed by int2: the filled board is built once, then each iteration
 * probes the four straight neighbours of all 81 cells.
 */
#include "framework/core/values/Area.h"
#include "framework/core/values/Int2.h"
#include "framework/core/values/Side.h"

#include <benchmark/benchmark.h>

#include <unordered_map>

namespace {

using Korvane::Utilities::area;
using Korvane::Utilities::int2;
using Korvane::Utilities::Side;
using Korvane::Utilities::Sides;

struct Slot {
    int content = 0;
};

std::unordered_map<int2, Slot> Board() {
    std::unordered_map<int2, Slot> slots;
    // Content is x plus y, so cell (3, 4) holds 7.
    for (const int2 cell : area(int2::zero, int2(9, 9)).GetPoints()) slots[cell] = Slot{cell.X() + cell.Y()};
    return slots;
}

// Every cell of a 9x9 board and its straight neighbours looked up, as matching walks the board.
void NeighbourLookups(benchmark::State& state) {
    const std::unordered_map<int2, Slot> slots = Board();
    for (auto _ : state) {
        int found = 0;
        for (const int2 cell : area(int2::zero, int2(9, 9)).GetPoints())
            for (const Side side : Sides::straight) {
                // Rim cells step off the board, as (0, 0) does to (-1, 0); such a probe misses,
                // and the end check keeps it from being dereferenced.
                const auto slot = slots.find(cell + side);
                if (slot != slots.end()) found += slot->second.content;
            }
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * 81 * 4);
}
BENCHMARK(NeighbourLookups);

} // namespace
