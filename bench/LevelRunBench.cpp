// Whole levels played by the greedy bot through the finger's path, headless: moves per second in the
// fast-forward simulation and in the general one (with its fixed frame step), and the peak memory of a
// level run. The busy board's frame is in BoardFrameBench.

#include "GameBenchFixture.h"

#include "engine/loop/PlayerLoop.h"
#include "engine/platform/Debug.h"
#include "engine/platform/MainThread.h"
#include "framework/core/launch/CoreTypes.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/core/spaces/Space.h"
#include "framework/flow/launch/FlowTypes.h"
#include "framework/serialization/stores/TextData.h"
#include "framework/serialization/text/SerializationTypes.h"
#include "framework/ui/UITypes.h"
#include "framework/ui/pages/Page.h"
#include "game/autoplay/run/LevelAutoplay.h"
#include "game/board/levels/LevelFiles.h"
#include "game/board/levels/LevelScriptBase.h"
#include "game/board/registration/BoardTypes.h"
#include "game/gameplay/registration/GameplayTypes.h"
#include "game/levelscripts/registration/LevelScriptTypes.h"
#include "game/render/registration/RenderTypes.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace KMatchThree::Autoplay;

void SetUpOnce() {
    static const bool done = [] {
        BenchFixture::RegisterLibraries();
        Korvane::Coroutines::GlobalCoroutine::Instance();
        Korvane::UI::Page::Initialize();
        return true;
    }();
    (void)done;
}

std::shared_ptr<KMatchThree::Core::LevelScriptBase> Shipped(const std::string& id) {
    const auto file = KMatchThree::Core::LevelFiles::LevelFile("LevelScriptOrdered", id);
    const auto text =
        Korvane::Serialization::TextData::LoadText(*file, Korvane::Serialization::TextCatalog::StreamingAssets);
    return text ? KMatchThree::Core::LevelScriptBase::LoadScript(*text, false) : nullptr;
}

// A mix of the three play modes: small and wide boards, holes, towers, several goals, power-ups and
// mixes, blockers, generators and gravity; the tap level 25 and the chain level 26.
const std::vector<std::string> mix = {"1", "2", "3", "4", "5", "25", "26", "30", "33", "36", "38", "40", "42", "45"};

void PlayMix(benchmark::State& state, bool fast, bool boosters = false) {
    SetUpOnce();
    AutoplayOptions options;
    options.seed = 1;
    options.fast = fast;
    options.boosters = boosters;
    options.frameLimit = 50000;
    std::int64_t moves = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        for (const std::string& id : mix) {
            state.PauseTiming();
            auto script = Shipped(id);
            state.ResumeTiming();
            if (!script) {
                state.SkipWithError(("level " + id + " cannot be read").c_str());
                return;
            }
            const AutoplayResult result = LevelAutoplay::Play(script, options);
            moves += result.moves;
            frames += result.frames;
        }
    }
    state.counters["moves_per_second"] = benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kIsRate);
    state.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}

void BM_GreedyMovesFast(benchmark::State& state) { PlayMix(state, true); }
BENCHMARK(BM_GreedyMovesFast)->Unit(benchmark::kMillisecond);

void BM_GreedyMovesGeneral(benchmark::State& state) { PlayMix(state, false); }
BENCHMARK(BM_GreedyMovesGeneral)->Unit(benchmark::kMillisecond);

// The same mix with a pre-level booster chosen and in-level boosters used when no move is worth anything.
void BM_GreedyBoostersFast(benchmark::State& state) { PlayMix(state, true, true); }
BENCHMARK(BM_GreedyBoostersFast)->Unit(benchmark::kMillisecond);

// Every shipped level played to its end once in the fast simulation: the slowest level's time and id.
void BM_SlowestShippedLevelFast(benchmark::State& state) {
    SetUpOnce();
    AutoplayOptions options;
    options.seed = 1;
    options.fast = true;
    options.frameLimit = 50000;
    double slowest = 0;
    int slowestLevel = 0;
    for (auto _ : state) {
        for (int level = 1;; ++level) {
            state.PauseTiming();
            auto script = Shipped(std::to_string(level));
            state.ResumeTiming();
            if (!script) break;
            const auto start = std::chrono::steady_clock::now();
            const AutoplayResult result = LevelAutoplay::Play(script, options);
            benchmark::DoNotOptimize(result.moves);
            const double taken =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            if (taken > slowest) {
                slowest = taken;
                slowestLevel = level;
            }
        }
    }
    state.counters["slowest_level_ms"] = slowest;
    state.counters["slowest_level"] = slowestLevel;
}
BENCHMARK(BM_SlowestShippedLevelFast)->Unit(benchmark::kMillisecond)->Iterations(1);

long PeakKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

// The resident peak of the process after a whole level in the general simulation.
void BM_LevelPeakMemory(benchmark::State& state) {
    SetUpOnce();
    AutoplayOptions options;
    options.seed = 1;
    for (auto _ : state) {
        const AutoplayResult result = LevelAutoplay::Play(Shipped("5"), options);
        benchmark::DoNotOptimize(result.moves);
    }
    state.counters["peak_memory_kb"] = static_cast<double>(PeakKilobytes());
}
BENCHMARK(BM_LevelPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
