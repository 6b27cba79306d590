// The board questions the swap mode asks after every settled turn and in every shuffle attempt: the
// match analysis of every slot and the move search, on a full 9 by 9 board of five colours.

#include "engine/loop/PlayerLoop.h"
#include "engine/platform/ApplicationPaths.h"
#include "engine/platform/Debug.h"
#include "engine/platform/MainThread.h"
#include "engine/scene/Scene.h"
#include "framework/core/launch/CoreTypes.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/core/spaces/Space.h"
#include "framework/core/values/KRandom.h"
#include "framework/serialization/text/SerializationTypes.h"
#include "framework/serialization/text/Writer.h"
#include "framework/ui/UITypes.h"
#include "game/board/field/Field.h"
#include "game/board/pieces/Chip.h"
#include "game/board/registration/BoardTypes.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/Slots.h"
#include "game/gameplay/analysis/MatchAnalysis.h"
#include "game/gameplay/moves/MoveFinder.h"

#include "game/board/levels/Level.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

namespace {

// A field design of the default size with the given seed.
std::shared_ptr<KMatchThree::Core::Level> SeededDesign(std::int64_t seed) {
    auto design = std::make_shared<KMatchThree::Core::Level>();
    design->randomSeed = seed;
    return design;
}

using namespace KMatchThree::Core;
using Korvane::Utilities::int2;

// The co_return makes Complete a coroutine that ends without waiting for anything.
struct BenchSpace : Korvane::Spaces::Space {
    Korvane::Enumerator Complete() override { co_return; }
};

/// A 9 by 9 board on a field of its own; the colours come from a fixed seed.
class Board {
public:
    // Builds the board in dependent steps: type registration, a content folder with its catalogue,
    // the space and field, all slots, the bake, then the chips. With withLines false, the colours
    // are adjusted so that no three in a row match.
    explicit Board(bool withLines) {
        Engine::MainThread::Record();
        Engine::Debug::SetEchoToStandardError(false);
        Korvane::RegisterCoreTypes();
        Korvane::RegisterSerializationTypes();
        Korvane::RegisterUITypes();
        KMatchThree::RegisterBoardTypes();
        Korvane::Coroutines::GlobalCoroutine::Instance();
        // The process id in the folder name keeps two benchmark processes running at once from
        // sharing a folder that either would delete at its end.
        root = std::filesystem::temp_directory_path() / ("kmt-match-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "Data");
        Engine::ApplicationPaths::SetContentFolder(root);
        auto chip = std::make_shared<SimpleChip>();
        chip->ID("Chip");
        {
            Korvane::Serialization::Writer top;
            {
                // The inner scope ends the block before the top writer is turned into text.
                Korvane::Serialization::Writer block = top.Subwriter();
                block.Write("items", std::vector<std::shared_ptr<LevelContent>>{chip});
            }
            // The stream is a temporary, so the file is flushed and closed by the end of this
            // statement, before the catalogue can be read.
            std::ofstream(root / "Data" / "LevelContent.ks", std::ios::binary) << top.ToString();
        }
        // The storage and base kinds are static state that outlives a board; they are reset once
        // the new folder and its catalogue are in place.
        LevelContent::SetStorage(nullptr);
        Slot::ResetBaseKinds();

        space = Korvane::Spaces::Space::Create<BenchSpace>();
        space->enabled(true);
        field = KMatchThree::Field::Create(SeededDesign(7), space);
        space->AddItem(field);
        slots = std::make_shared<Slots>();
        field->AddContent(slots);
        field->fieldContext->SetArgument<Slots>(slots);
        slots->fieldArea = Korvane::Utilities::area(int2(0, 0), int2(size, size));

        // The fixed seed gives the same colours on every run, which keeps timings comparable
        // between runs and between benchmarks.
        Korvane::Utilities::KRandom random(20261229);
        std::int32_t colours[size][size];
        for (int x = 0; x < size; ++x)
            for (int y = 0; y < size; ++y) {
                // The loop below moves a colour on while it would complete a line with the two
                // cells to the left or the two below. These forbid at most two of the five
                // colours, so it ends within two steps: a drawn 4 after two 4s becomes 0, and then
                // 1 if the two below are both 0.
                std::int32_t colour = random.Range(0, 4);
                // Without lines the board holds no ready match, as the pipeline leaves it before a move.
                while (!withLines && ((x >= 2 && colours[x - 1][y] == colour && colours[x - 2][y] == colour) ||
                                      (y >= 2 && colours[x][y - 1] == colour && colours[x][y - 2] == colour)))
                    colour = (colour + 1) % 5;
                colours[x][y] = colour;
                auto slot = std::make_shared<Slot>();
                slot->coordinate = int2(x, y);
                slot->position(Slot::PositionOf(slot->coordinate));
                slots->all[slot->coordinate] = slot;
                field->AddContent(slot);
            }
        // The bake comes after every slot is in the map. The chips need a second pass because each
        // is put into a slot found by its coordinate.
        slots->FirstBake();
        for (int x = 0; x < size; ++x)
            for (int y = 0; y < size; ++y) {
                auto piece = std::make_shared<SimpleChip>();
                piece->ID("Chip");
                piece->SetColorInfo(ItemColorInfo::ByID(colours[x][y]));
                field->AddContent(piece);
                slots->FindSlot(int2(x, y))->AddContent(piece);
            }
    }
    // Releases the board's own references first, then clears the global spaces, coroutines, scene
    // and loop, so that the next benchmark starts from an empty state. The folder is deleted last,
    // once the content path no longer points at it.
    ~Board() {
        slots.reset();
        field.reset();
        space.reset();
        Korvane::Spaces::Space::DestroyAll();
        Korvane::Coroutines::GlobalCoroutine::Reset();
        Engine::Scene::Clear();
        Engine::PlayerLoop::Reset();
        LevelContent::SetStorage(nullptr);
        Slot::ResetBaseKinds();
        Engine::ApplicationPaths::SetContentFolder({});
        std::filesystem::remove_all(root);
    }
    // A copy's destructor would clear the global state and delete the folder while the first board
    // was still in use.
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    // The analysis works on this board's slots and context, so the benchmarks declare the board
    // first and it is destroyed last.
    MatchAnalysis Analysis() const { return MatchAnalysis(slots, field->fieldContext, true); }

    static constexpr int size = 9;
    std::filesystem::path root;
    std::shared_ptr<Korvane::Spaces::Space> space;
    std::shared_ptr<KMatchThree::Field> field;
    std::shared_ptr<Slots> slots;
};

void BM_FindSolutionsOnSettledBoard(benchmark::State& state) {
    Board board(false);
    const auto analysis = board.Analysis();
    for (auto _ : state) benchmark::DoNotOptimize(analysis.FindSolutions());
}
BENCHMARK(BM_FindSolutionsOnSettledBoard);

void BM_ResolutionChoiceOnBoardWithLines(benchmark::State& state) {
    Board board(true);
    const auto analysis = board.Analysis();
    // Overwritten in each iteration, so the counter shows the solutions chosen in one pass and not
    // a sum over the run.
    std::size_t taken = 0;
    for (auto _ : state) {
        const auto final = analysis.SelectFinal(analysis.FindSolutions());
        taken = final.size();
        benchmark::DoNotOptimize(taken);
    }
    state.counters["solutions"] = static_cast<double>(taken);
}
BENCHMARK(BM_ResolutionChoiceOnBoardWithLines);

void BM_FindMovesAll(benchmark::State& state) {
    Board board(false);
    const MoveFinder finder(board.Analysis(), {});
    std::size_t moves = 0;
    for (auto _ : state) {
        // Reset here so that the counter reports the moves of a single search, whatever the
        // iteration count.
        moves = 0;
        for (const auto& move : finder.FindMoves()) {
            benchmark::DoNotOptimize(move.potencial);
            ++moves;
        }
    }
    state.counters["moves"] = static_cast<double>(moves);
}
BENCHMARK(BM_FindMovesAll);

// The bot's search: the same moves rated, without their solutions.
void BM_RateMovesAll(benchmark::State& state) {
    // The same seed and flag as in BM_FindMovesAll give the same board, so the two times can be
    // compared directly.
    Board board(false);
    const MoveFinder finder(board.Analysis(), {});
    std::size_t moves = 0;
    for (auto _ : state) {
        const auto rated = finder.Ratings();
        moves = rated.size();
        benchmark::DoNotOptimize(rated.data());
    }
    state.counters["moves"] = static_cast<double>(moves);
}
BENCHMARK(BM_RateMovesAll);

// Runs on the same line-free board as the full searches, so its time can be read against theirs.
void BM_FindMovesFirst(benchmark::State& state) {
    Board board(false);
    const MoveFinder finder(board.Analysis(), {});
    for (auto _ : state) benchmark::DoNotOptimize(finder.AnyMove());
}
BENCHMARK(BM_FindMovesFirst);

} // namespace
