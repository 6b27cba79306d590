// Frames per second of a headless board whose 144 chips are all falling: a 12x12 board, every chip
// lifted twelve rows above its slot and stepped frame by frame until it rests, then lifted again.

#include "engine/loop/PlayerLoop.h"
#include "engine/platform/Debug.h"
#include "engine/platform/MainThread.h"
#include "engine/scene/Scene.h"
#include "framework/core/launch/CoreTypes.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/core/spaces/Space.h"
#include "framework/serialization/text/SerializationTypes.h"
#include "framework/ui/UITypes.h"
#include "game/board/chips/SimpleChip.h"
#include "game/board/field/Field.h"
#include "game/board/levels/Level.h"
#include "game/board/physics/ChipPhysic.h"
#include "game/board/registration/BoardTypes.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/Slots.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace KMatchThree::Core;
using Korvane::Utilities::area;
using Korvane::Utilities::int2;

struct BenchSpace : Korvane::Spaces::Space {
    Korvane::Enumerator Complete() override { co_return; }
};

// Serves as both the board's width and height and the number of rows a chip is lifted, so changing
// it changes the length of the fall too.
constexpr int side = 12;

void FallingChips(benchmark::State& state) {
    Engine::MainThread::Record();
    Engine::Debug::SetEchoToStandardError(false);
    Engine::Scene::Clear();
    Engine::PlayerLoop::Reset();
    Korvane::RegisterCoreTypes();
    Korvane::RegisterSerializationTypes();
    Korvane::RegisterUITypes();
    KMatchThree::RegisterBoardTypes();
    Korvane::Coroutines::GlobalCoroutine::Instance();

    auto space = Korvane::Spaces::Space::Create<BenchSpace>();
    space->enabled(true);
    auto design = std::make_shared<Level>();
    design->randomSeed = 5;
    auto field = KMatchThree::Field::Create(design, space);
    space->AddItem(field);
    auto slots = std::make_shared<Slots>();
    field->AddContent(slots);
    // The same Slots object is reachable in three ways: as content of the field, as an argument of
    // its context and through its slots member. All three are set before any slot is added.
    field->fieldContext->SetArgument<Slots>(slots);
    field->slots = slots;
    field->AddContent(std::make_shared<StraightChipPhysic>());
    slots->fieldArea = area(int2(0, 0), int2(side, side));
    for (int x = 0; x < side; ++x)
        for (int y = 0; y < side; ++y) {
            auto slot = std::make_shared<Slot>();
            slot->coordinate = int2(x, y);
            slot->position(Slot::PositionOf(slot->coordinate));
            slots->all[slot->coordinate] = slot;
            field->AddContent(slot);
        }
    // The bake comes after the loops so that it works on the complete map of 144 slots.
    slots->FirstBake();
    std::vector<std::shared_ptr<Chip>> chips;
    for (const auto& [coordinate, slot] : slots->all) {
        auto chip = std::make_shared<SimpleChip>();
        field->AddContent(chip);
        slot->AddContent(chip);
        chip->StartSimulation();
        chips.push_back(std::move(chip));
    }
    const auto lift = [&chips] {
        // The position is local to the chip's slot, so zero means at rest in it. All chips rise by
        // the same 12 offsets and keep their spacing within a column.
        for (const auto& chip : chips) chip->localPosition({0, side * Slot::Offset});
    };
    const auto resting = [&chips] {
        // Both tests are needed: just after a lift a chip may not be marked as falling yet, though
        // its position is already away from zero. The comparison is exact, so a chip counts as
        // resting only once it sits precisely at zero.
        for (const auto& chip : chips)
            if (chip->falling || chip->localPosition() != Engine::Vector2::zero()) return false;
        return true;
    };
    // The first lift and one frame stay outside the timing, so the loop starts with the fall
    // already under way.
    lift();
    Engine::PlayerLoop::RunFrame(1.0f / 60);
    std::int64_t falling = 0;
    for (auto _ : state) {
        Engine::PlayerLoop::RunFrame(1.0f / 60);
        ++falling;
        // Once the whole board has landed it is lifted again with the timer stopped, so the timed
        // frames keep measuring falling chips. The check itself is timed, but it returns at the
        // first chip still moving.
        if (resting()) {
            state.PauseTiming();
            lift();
            state.ResumeTiming();
        }
    }
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["chips"] = static_cast<double>(chips.size());
    // The local references are dropped before the spaces are destroyed, so none of them keeps a
    // chip, the slots, the field or the space alive past that call.
    chips.clear();
    field.reset();
    slots.reset();
    space.reset();
    Korvane::Spaces::Space::DestroyAll();
    Korvane::Coroutines::GlobalCoroutine::Reset();
    Engine::Scene::Clear();
    Engine::PlayerLoop::Reset();
    benchmark::DoNotOptimize(falling);
}

BENCHMARK(FallingChips)->Unit(benchmark::kMicrosecond);

} // namespace
