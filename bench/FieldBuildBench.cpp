// The build of a full 12 by 12 board: colour settings, the swap mode with its colour bake, the chip
// physics, the generator controller, 144 slots with a chip each and a generator on the top row,
// the first bake. Pieces, play mode and physics come from the shipped "LevelContent" catalogue;
// the board is built without bodies, as a computed field is.

#include "engine/loop/PlayerLoop.h"
#include "engine/platform/Debug.h"
#include "engine/platform/MainThread.h"
#include "framework/core/routines/CoroutineExtensions.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/core/spaces/Space.h"
#include "framework/flow/launch/FrameworkTypes.h"
#include "framework/serialization/text/Serializator.h"
#include "game/board/colors/LevelColorSettings.h"
#include "game/board/design/SlotInfo.h"
#include "game/board/design/SlotLayerBase.h"
#include "game/board/field/Field.h"
#include "game/board/levels/Level.h"
#include "game/board/levels/LevelScriptOrdered.h"
#include "game/board/registration/BoardTypes.h"
#include "game/board/slotcontent/SlotContent.h"
#include "game/gameplay/registration/GameplayTypes.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace KMatchThree::Core;
using Korvane::Utilities::int2;

class BenchSpace final : public Korvane::Spaces::Space {
public:
    Korvane::Enumerator Complete() override { co_return; }
};

// A set-up of its own, not the game benchmarks' shared one: that one also registers the board's render, and the
// render's hooks would change what the build does and so what is measured.
void SetUpOnce() {
    static const bool done = [] {
        Engine::MainThread::Record();
        Engine::Debug::SetEchoToStandardError(false);
        Korvane::RegisterFrameworkTypes();
        KMatchThree::RegisterBoardTypes();
        KMatchThree::RegisterGameplayTypes();
        Korvane::Coroutines::GlobalCoroutine::Instance();
        return true;
    }();
    (void)done;
}

std::shared_ptr<Level> FullBoard() {
    auto design = std::make_shared<Level>();
    design->size = int2(Level::maxSize, Level::maxSize);
    design->gamePlay = "MatchThreeGameplay";
    design->physic = "StraightChipPhysic";
    design->randomSeed = 12345;
    auto all = std::make_shared<AllSlotsLayer>();
    all->ID = "Main";
    all->isDefault = true;
    design->layers.push_back(all);
    const auto chip = LevelContent::GetItem<SlotContent>("SimpleChip");
    const auto generator = LevelContent::GetItem<SlotContent>("ChipGenerator");
    for (int y = 0; y < Level::maxSize; ++y)
        for (int x = 0; x < Level::maxSize; ++x) {
            auto record = std::make_shared<SlotInfo>(int2(x, y));
            record->AddContent(chip);
            if (y == Level::maxSize - 1) record->AddContent(generator);
            design->slots.push_back(record);
        }
    return design;
}

void BM_BuildStageFull12x12(benchmark::State& state) {
    SetUpOnce();
    const auto design = FullBoard();
    auto script = std::make_shared<LevelScriptOrdered>();
    script->ID = "bench";
    auto colors = std::make_shared<FixedSizeColorSettings>();
    colors->count = 5;
    script->colorSettings = colors;
    for (auto _ : state) {
        state.PauseTiming();
        const auto space = Korvane::Spaces::Space::Create<BenchSpace>();
        space->enabled(true);
        space->context()->SetArgument<LevelScriptBase>(script);
        const auto field =
            KMatchThree::Field::Create(Korvane::Serialization::ISerializableExtensions::Clone(design), space);
        field->SetSimulation(std::make_shared<FastForwardSimulation>());
        space->AddItem(field);
        state.ResumeTiming();
        // The frames the budget lets pass are part of the build's time.
        const auto routine = Korvane::Coroutines::CoroutineExtensions::Run(field->BuildStage());
        while (!routine->IsComplete()) Engine::PlayerLoop::RunFrame(1.0f / 60);
        benchmark::DoNotOptimize(field->slots);
        state.PauseTiming();
        const bool built = field->IsBuilt();
        if (!built) state.SkipWithError(field->buildFailure.value_or("not built").c_str());
        Korvane::Spaces::Space::DestroyAll();
        // A skipped run may not resume its timer: a board that cannot be built (no content folder,
        // say) is reported with its reason instead of stopping the program.
        if (!built) break;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildStageFull12x12)->Unit(benchmark::kMillisecond);

// The clone of the design a run starts with: field by field, and through its text as before.
void BM_CloneFull12x12Design(benchmark::State& state, bool throughText) {
    SetUpOnce();
    const auto design = FullBoard();
    for (auto _ : state)
        benchmark::DoNotOptimize(throughText
                                     ? Korvane::Serialization::ISerializableExtensions::CloneThroughText(*design)
                                     : Korvane::Serialization::ISerializableExtensions::CloneObject(*design));
}
BENCHMARK_CAPTURE(BM_CloneFull12x12Design, FieldByField, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CloneFull12x12Design, ThroughText, true)->Unit(benchmark::kMicrosecond);

} // namespace
