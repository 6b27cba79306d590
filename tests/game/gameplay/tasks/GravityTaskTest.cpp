/*
 * Builds real boards from a design and runs the turn pipeline on them, to check that chips fall
 * and that empty slots are filled. SetUp writes a small catalogue, EmptyWithGenerators makes a
 * design that names its entries, and Build turns that into a field. A test then starts the field
 * and runs frames until the wait task or a chosen moment. The loops have a frame limit, so a
 * pipeline that never settles ends in a failed check and not in an endless run.
 */
#include "game/gameplay/tasks/GravityTask.h"

#include "tests/game/board/DesignFixture.h"
#include "tests/game/gameplay/GameplayFixture.h"

#include "framework/core/routines/CoroutineExtensions.h"
#include "game/board/bake/ColorBake.h"
#include "game/board/chips/SimpleChip.h"
#include "game/board/colors/LevelColorSettings.h"
#include "game/board/field/Field.h"
#include "game/board/generators/DefaultChipGenerator.h"
#include "game/board/levels/LevelScriptOrdered.h"
#include "game/board/physics/ChipPhysic.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/Slots.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace KMatchThree::Core;
using Korvane::Utilities::int2;

/// The tests' play mode with the swap mode's colour bake, as a catalogue prototype.
class BakedPlayMode final : public GameplayTest::TestPlayMode {
public:
    std::shared_ptr<ColorBake> GetColorBake() override { return std::make_shared<MatchThreeColorBake>(); }
};

/// A plain chip that destroys at once.
class PlainChip final : public SimpleChip {
public:
    PlainChip() { destroyingDelay = 0; }
};

/// A built board whose play mode runs the real pipeline, with the board's own physics and generators.
class GravityTaskTest : public DesignTest::DesignFixture {
protected:
    void SetUp() override {
        DesignFixture::SetUp();
        GameplayTest::RegisterGameplayTestTypes();
        auto& registry = Korvane::TypeRegistry::Instance();
        // The types are registered under their names before prototypes of them go into the
        // catalogue. The IDs given to the prototypes, such as "Swap" and "Generator", are what the
        // design refers to later.
        registry.Register<BakedPlayMode, GameplayTest::TestPlayMode>("Test.BakedPlayMode");
        registry.Register<PlainChip, SimpleChip>("Test.PlainChip");
        Korvane::UI::Page::Initialize();
        PuzzleRun::Reset();
        auto chip = Prototype<PlainChip>("Chip");
        chip->storageElementFlags(Korvane::GameEntity::defaultElementFlag);
        auto mode = Prototype<BakedPlayMode>("Swap");
        mode->hintDelay = 0;
        WriteCatalogue(std::vector<std::shared_ptr<LevelContent>>{chip, Prototype<DefaultChipGenerator>("Generator"),
                                                                  mode, Prototype<StraightChipPhysic>("Default"),
                                                                  Palette("Palette", 6, true)});
        space = Korvane::Spaces::Space::Create<BoardTest::TestLevelSpace>();
        space->enabled(true);
        script = std::make_shared<LevelScriptOrdered>();
        script->ID = "1";
        auto colors = std::make_shared<FixedSizeColorSettings>();
        colors->count = 4;
        script->colorSettings = colors;
        // Stored under the base type, not as LevelScriptOrdered, and before a field is created in
        // the space.
        space->context()->SetArgument<LevelScriptBase>(script);
    }
    void TearDown() override {
        // Undone in the opposite direction to SetUp: the test's own objects and the shared run and
        // page state go first, the base fixture last.
        script.reset();
        PuzzleRun::Reset();
        Korvane::UI::Page::Reset();
        DesignFixture::TearDown();
    }

    /// Makes the field of the design in the space and builds it to its end.
    void Build(std::shared_ptr<Level> design) {
        field = KMatchThree::Field::Create(std::move(design), space);
        space->AddItem(field);
        const auto routine = Korvane::Coroutines::CoroutineExtensions::Run(field->BuildStage());
        // Building is a coroutine that moves on with the frames. A build that fails or takes more
        // than 1000 frames simply leaves the loop, which is why the tests check IsBuilt first and
        // print the failure.
        for (int frame = 0; routine && !routine->IsComplete() && frame < 1000; ++frame) Frame();
    }

    /// An empty board of that size with a default generator over every column.
    static std::shared_ptr<Level> EmptyWithGenerators(int size) {
        auto design = std::make_shared<Level>();
        design->size = int2(size, size);
        design->gamePlay = "Swap";
        design->physic = "Default";
        // A fixed seed, so the generators do not depend on a new random start each run.
        design->randomSeed = 5;
        auto all = std::make_shared<AllSlotsLayer>();
        all->ID = "all";
        all->isDefault = true;
        design->layers.push_back(all);
        const auto generator = LevelContent::GetItem<SlotContent>("Generator");
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                auto record = std::make_shared<SlotInfo>(int2(x, y));
                // Row 0 is the bottom, so y = size - 1 is the top row. With a size of 6, the
                // generators stand on 6 of the 36 slots and the rest must be filled by falling.
                if (y == size - 1) record->AddContent(generator);
                design->slots.push_back(record);
            }
        return design;
    }

    std::shared_ptr<LevelScriptOrdered> script;
    std::vector<std::string> trace;
};

TEST_F(GravityTaskTest, AnEmptyBoardWithDefaultGeneratorsFillsAndTheTurnReachesTheWait) {
    Build(EmptyWithGenerators(6));
    ASSERT_TRUE(field->IsBuilt()) << field->buildFailure.value_or("");
    const auto mode = std::dynamic_pointer_cast<BakedPlayMode>(field->gameplay);
    ASSERT_TRUE(mode);
    // Added before Start, so that the first task is in the trace too.
    field->events->onStartTask.Add(
        [this](const std::shared_ptr<LevelGameplayTask>& task) { trace.push_back(task->ToString()); });
    field->Start();
    for (int frame = 0; frame < 3000 && !mode->IsWaitingForPlayerTurn(); ++frame) Frame();
    // The comparison is exact: one fall, one matching and then the wait. A second round of falling
    // and matching would fail here.
    EXPECT_EQ(trace, (std::vector<std::string>{"GravityTask", "MatchingTask", "WaitTask"}));
    int filled = 0;
    for (const auto& [coordinate, slot] : field->slots->all) filled += slot->GetContent<PlainChip>() ? 1 : 0;
    // 6 × 6 slots, each with a plain chip.
    EXPECT_EQ(filled, 36);
    EXPECT_EQ(mode->matchings, 1);
}

TEST_F(GravityTaskTest, AChipThatRestedWithoutAWayDownFallsOnceThePassFindsTheWayAgain) {
    Build(EmptyWithGenerators(3));
    ASSERT_TRUE(field->IsBuilt()) << field->buildFailure.value_or("");
    const auto mode = std::dynamic_pointer_cast<BakedPlayMode>(field->gameplay);
    ASSERT_TRUE(mode);
    field->Start();
    for (int frame = 0; frame < 3000 && !mode->IsWaitingForPlayerTurn(); ++frame) Frame();
    ASSERT_TRUE(mode->IsWaitingForPlayerTurn());
    const auto& bottom = field->slots->all.Find(int2(0, 0));
    const auto& above = field->slots->all.Find(int2(0, 1));
    // Holding both chips keeps them alive, so the upper one can be recognised as the same object
    // at the end.
    const auto lower = bottom->GetContent<PlainChip>();
    const auto upper = above->GetContent<PlainChip>();
    ASSERT_TRUE(lower && upper);
    // The upper chip finds no way down while its target is cut, then the slot below empties: only the
    // next bake brings the way back, and nothing else the chip read has changed.
    above->CutFallingTargets();
    // Tells the chips that the board has changed, so the check below looks at the cut target and
    // not at an earlier answer.
    Slot::NoteBoardChange();
    // More than a check: asking now makes the chip come to rest while it has no way down, which is
    // the state this test is about.
    EXPECT_TRUE(upper->IsStable());
    bottom->RemoveContent(lower);
    lower->Kill();
    std::shared_ptr<PlainChip> landed;
    // Records what lies in the bottom slot when the first matching after the fall begins. The
    // lambda refers to locals of this test, so it may only be called while the body runs.
    field->events->onStartTask.Add([&](const std::shared_ptr<LevelGameplayTask>& task) {
        if (task->ToString() == "MatchingTask" && !landed) landed = bottom->GetContent<PlainChip>();
    });
    mode->NextTask<GravityTask>();
    for (int frame = 0; frame < 3000 && !landed; ++frame) Frame();
    // Compares objects, because any chip would fill the slot. It must be the one that rested at
    // (0, 1), not a new one from the generator.
    EXPECT_EQ(landed.get(), upper.get());
}

} // namespace
