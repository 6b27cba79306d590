/*
 * Exercises the limits on how often a chip is made. Most tests put weighted generators in slots,
 * add a limiter built from cases, fire onLevelStart so that it counts the board, and then run
 * generation steps through the controller. A count limiter can forbid a chip or force it, and its
 * counts grow with generation until onStartTask makes it recount the board. The remaining tests
 * cover the plain chip limiter, which generation does not consult, and mystery content, which is
 * drawn under the count limits.
 */
#include "game/board/limiters/ChipCountLimiter.h"

#include "tests/game/board/GeneratorFixture.h"

#include "game/board/limiters/GravityTaskLink.h"

#include <gtest/gtest.h>

namespace {

using namespace GeneratorTest;

/// A mystery chip stand-in: a chip that holds the content it will turn into.
class TestMysteryChip final : public SlotTest::TestChip, public IRandomContentHolder {
public:
    std::shared_ptr<SlotContent> nextContent() const override { return next; }
    void nextContent(std::shared_ptr<SlotContent> content) override { next = std::move(content); }
    std::shared_ptr<SlotContent> next;
};

class ChipCountLimiterTest : public GeneratorFixture {
protected:
    void SetUp() override {
        GeneratorFixture::SetUp();
        // Every task counts as a gravity task here; the play mode installs the real test.
        GravityTaskLink::SetRecognizer([](const std::shared_ptr<LevelGameplayTask>&) { return true; });
    }
    void TearDown() override {
        // The recognizer is static and outlives the test. An empty one is put back so that later
        // tests do not take every task for a gravity task.
        GravityTaskLink::SetRecognizer({});
        GeneratorFixture::TearDown();
    }

    // Builds one case: count caps the chip over the whole level, max caps it on the board, min is
    // the number on the board below which it is forced, and active caps what a single generator
    // makes. Mind the order, since max comes before min and a swap would compile.
    static std::shared_ptr<ChipCountLimiter::CCLCase> Case(const std::string& id, int count, int max, int min,
                                                           int active) {
        auto entry = std::make_shared<ChipCountLimiter::CCLCase>();
        entry->chipID = id;
        entry->count = count;
        entry->max = max;
        entry->min = min;
        entry->active = active;
        return entry;
    }
    std::shared_ptr<ChipCountLimiter> CountLimiter(std::vector<std::shared_ptr<ChipCountLimiter::CCLCase>> cases) {
        auto record = Record("CountLimiter");
        record->GetVariable<CCLCasesVariable>()->cases = std::move(cases);
        return Extension<ChipCountLimiter>(record);
    }
    /// An extended generator that draws Red and Chip by those weights.
    std::shared_ptr<ExtendedChipGenerator> Drawing(const std::shared_ptr<Slot>& slot, float red, float plain) {
        auto record = Record("Extended");
        for (const auto& [id, weight] : {std::pair{"Red", red}, std::pair{"Chip", plain}}) {
            auto entry = std::make_shared<ExtendedChipGeneratorCase>();
            entry->info = Record(id);
            // A weight of 0 still leaves the case in the list. The generator makes such a chip
            // when a limiter forces it or when no other case is allowed.
            entry->weight = weight;
            record->GetVariable<ECGCasesVariable>()->cases.push_back(entry);
        }
        record->GetVariable<GeneratorIndexVariable>()->random = true;
        return Place<ExtendedChipGenerator>(slot, record);
    }
    /// One generation step; the made chip's ID, and the chip is taken away again (the count of the
    /// board runs ahead until the next recount).
    std::string MakeAndTake(const std::shared_ptr<Slot>& slot) {
        if (!controller->Generate()) return "none";
        const auto chip = slot->GetContent<Chip>();
        const std::string id = chip->ID();
        // Killing the chip empties the slot, so the next step can fill it again.
        chip->Kill();
        return id;
    }
};

TEST_F(ChipCountLimiterTest, ACaseForcesItsChipBelowTheMinimumCapsItOnTheBoardAndOverTheLevel) {
    Board(1, 1);
    Drawing(At(0, 0), 1, 1);
    const auto limiter = CountLimiter({Case("Red", 10, 3, 2, 5)});
    field->events->onLevelStart.Invoke();
    const auto& entry = *limiter->cases.front();
    // genCount pairs the coordinate of a generator with the number of this chip it has made. Level
    // start enters the generator with 0.
    EXPECT_EQ(entry.genCount, (std::vector<std::pair<int2, std::int32_t>>{{int2(0, 0), 0}}));

    EXPECT_EQ(MakeAndTake(At(0, 0)), "Red");
    EXPECT_EQ(MakeAndTake(At(0, 0)), "Red") << "forced while fewer than two are on the board";
    // Past the minimum of two, Red and Chip have equal odds, so the number of steps until the
    // third Red varies. The bound of 200 ends the loop if none comes.
    int drawn = 0;
    while (entry.inBoardCount < 3 && drawn < 200) {
        MakeAndTake(At(0, 0));
        ++drawn;
    }
    ASSERT_EQ(entry.inBoardCount, 3) << "drawn by weight afterwards";
    // The chips taken away are not subtracted, so the count stays at 3 and Red stays forbidden
    // although the board is empty.
    for (int step = 0; step < 20; ++step) EXPECT_EQ(MakeAndTake(At(0, 0)), "Chip") << "three on the board at most";

    field->events->onStartTask.Invoke(nullptr);
    EXPECT_EQ(entry.inBoardCount, 0) << "the gravity task's recount finds none";
    EXPECT_EQ(MakeAndTake(At(0, 0)), "Red");
    // Three Reds were made before the recount and one after it, so a single round brings the
    // fifth. The bound of 40 only keeps a failure from looping forever.
    for (int round = 0; round < 40 && entry.genCount.front().second < 5; ++round) {
        field->events->onStartTask.Invoke(nullptr);
        MakeAndTake(At(0, 0));
    }
    ASSERT_EQ(entry.genCount.front().second, 5);
    // The recount before each step puts the board count back to 0, so the minimum would force Red
    // and the maximum would allow it. The level's 10 are not used up either, which leaves the 5
    // per generator as the one limit that can stop it.
    for (int round = 0; round < 20; ++round) {
        field->events->onStartTask.Invoke(nullptr);
        EXPECT_EQ(MakeAndTake(At(0, 0)), "Chip") << "five from one generator at most";
    }
    EXPECT_EQ(entry.totalCount, 5);
}

TEST_F(ChipCountLimiterTest, TheChipsOnTheBoardAtLevelStartCountToo) {
    Board(3, 1);
    Drawing(At(2, 0), 1, 0);
    // These Reds are clones put on the field and into slots by hand, with no generator involved,
    // so only the count at level start can find them.
    for (int x = 0; x < 2; ++x) {
        auto red = Korvane::Serialization::ISerializableExtensions::Clone(LevelContent::GetItem<LevelContent>("Red"));
        field->AddContent(red);
        At(x, 0)->AddContent(std::static_pointer_cast<SlotContent>(red));
    }
    const auto limiter = CountLimiter({Case("Red", 3, 5, 0, 5)});
    field->events->onLevelStart.Invoke();
    EXPECT_EQ(limiter->cases.front()->totalCount, 2);
    EXPECT_EQ(limiter->cases.front()->inBoardCount, 2);
    const auto red = LevelContent::GetItem<LevelContent>("Red");
    // The null stands for asking without a generator, so the cap per generator plays no part. Two
    // Reds of three are used, and one more is allowed.
    EXPECT_TRUE(limiter->IsAllowed(nullptr, red));
    EXPECT_EQ(MakeAndTake(At(2, 0)), "Red");
    EXPECT_EQ(limiter->cases.front()->totalCount, 3) << "the generation event counts";
    field->events->onStartTask.Invoke(nullptr);
    // The third Red was killed, so the recount finds two again, well under the maximum of 5. The
    // refusal that follows therefore comes from the level total, which does not go down.
    EXPECT_EQ(limiter->cases.front()->inBoardCount, 2);
    EXPECT_FALSE(limiter->IsAllowed(nullptr, red)) << "three in the level, the starting board included";
    EXPECT_EQ(MakeAndTake(At(2, 0)), "Chip") << "the weightless plain chip is all that is left";
}

TEST_F(ChipCountLimiterTest, OneChipPerGeneratorWithActiveOne) {
    Board(2, 1);
    const auto first = Drawing(At(0, 0), 1, 1);
    const auto second = Drawing(At(1, 0), 1, 1);
    CountLimiter({Case("Red", 100, 100, 1, 1)});
    field->events->onLevelStart.Invoke();
    std::map<std::string, int> fromFirst, fromSecond;
    for (int step = 0; step < 40; ++step) {
        ++fromFirst[MakeAndTake(At(0, 0))];
        ++fromSecond[MakeAndTake(At(1, 0))];
        // The recount forgets the Reds already taken away, so the minimum of 1 can call for Red
        // again. From then on the cap of one per generator is what holds it back.
        field->events->onStartTask.Invoke(nullptr);
    }
    EXPECT_EQ(fromFirst["Red"], 1) << "forced once, then never again from this generator";
    EXPECT_EQ(fromSecond["Red"], 1) << "the other generator still makes its own one";
    // One Red and 39 Chips make up all 40 steps, so no step came back as "none".
    EXPECT_EQ(fromFirst["Chip"], 39);
}

TEST_F(ChipCountLimiterTest, WhatACaseAnswersForItsIDAndForOthers) {
    Board(1, 1);
    // Both chips are below their minimum of 3 on the empty board. Chip is forced for that reason,
    // while Red's count of 0 takes precedence over its minimum.
    const auto limiter = CountLimiter({Case("Red", 0, 5, 3, 5), Case("Chip", 5, 5, 3, 5)});
    field->events->onLevelStart.Invoke();
    const auto red = LevelContent::GetItem<LevelContent>("Red");
    const auto plain = LevelContent::GetItem<LevelContent>("Chip");
    const auto block = LevelContent::GetItem<LevelContent>("Block");
    EXPECT_FALSE(limiter->IsAllowed(nullptr, red)) << "count 0 never allows";
    EXPECT_FALSE(limiter->IsForceGen(nullptr, red)) << "nor forces";
    EXPECT_TRUE(limiter->IsAllowed(nullptr, plain));
    EXPECT_TRUE(limiter->IsForceGen(nullptr, plain));
    EXPECT_TRUE(limiter->IsAllowed(nullptr, block)) << "an ID no case names is allowed";
    EXPECT_FALSE(limiter->IsForceGen(nullptr, block)) << "and never forced";
}

TEST_F(ChipCountLimiterTest, EveryCountLimiterMustForceAChip) {
    Board(1, 1);
    // Red has no weight: only forcing makes it.
    const auto generator = Drawing(At(0, 0), 0, 1);
    const auto forcing = CountLimiter({Case("Red", 10, 10, 2, 10)});
    field->events->onLevelStart.Invoke();
    // Asking for the next chip info puts nothing on the board, so Red stays below its minimum for
    // the checks further down.
    EXPECT_EQ(generator->GetNextChipInfo()->ID(), "Red");
    // This limiter has no case for Red, and forcing needs every limiter to agree, so its silence
    // is enough to stop it. With Red not forced, the weights decide, and only Chip has one.
    const auto silent = CountLimiter({Case("Chip", 10, 10, 0, 10)});
    // The new limiter was not there for the first level start, so the event is fired again to set
    // up its counts.
    field->events->onLevelStart.Invoke();
    EXPECT_EQ(generator->GetNextChipInfo()->ID(), "Chip") << "a limiter without a case for Red prevents forcing";
    silent->Kill();
    EXPECT_EQ(controller->CountLimiters().size(), 1u) << "a limiter that leaves leaves the controller";
    EXPECT_EQ(generator->GetNextChipInfo()->ID(), "Red");
}

TEST_F(ChipCountLimiterTest, AChipLimiterCountsButGenerationDoesNotAskIt) {
    Board(1, 1);
    Drawing(At(0, 0), 1, 0);
    auto record = Record("Limiter");
    record->GetVariable<ContentIDVariable>()->id = "Red";
    // A count of 0 refuses even the first Red, so a generator that asked this limiter could not
    // make the one expected below.
    record->GetVariable<CountVariable>()->count = 0;
    const auto limiter = Extension<ChipLimiter>(record);
    ASSERT_EQ(controller->limiters.size(), 1u);
    EXPECT_FALSE(limiter->IsAllowed(LevelContent::GetItem<LevelContent>("Red")));
    EXPECT_TRUE(limiter->IsAllowed(LevelContent::GetItem<LevelContent>("Chip")));
    EXPECT_EQ(MakeAndTake(At(0, 0)), "Red") << "generation is unaffected";
    EXPECT_EQ(limiter->currentCount, 1);
    field->events->onStartTask.Invoke(nullptr);
    EXPECT_EQ(limiter->currentCount, 0);
}

TEST_F(ChipCountLimiterTest, TheMysteryContentGeneratorDrawsUnderTheLimitersWithoutAGenerator) {
    Korvane::TypeRegistry::Instance().Register<TestMysteryChip, SlotTest::TestChip>("Test.TestMysteryChip");
    Board(2, 1);
    // active 0 would stop every generator; the mystery draw asks with none.
    const auto limiter = CountLimiter({Case("Red", 10, 10, 0, 0)});
    field->events->onLevelStart.Invoke();
    // This chip is placed before the generator is added, so that the generator's entry is what
    // fills it.
    const auto waiting = Put<TestMysteryChip>(At(0, 0));
    auto record = Record("Mystery");
    for (const auto& id : {"Red", "Block"}) {
        auto entry = std::make_shared<RanbomChipGenerator::ECGCase>();
        entry->info = Colored("Red", 2);
        entry->info = std::string(id) == "Red" ? Colored("Red", 2) : Record(id);
        // With a weight of 0 for Block the draw can only give Red, which makes the result certain.
        entry->weight = std::string(id) == "Red" ? 1.0f : 0.0f;
        record->GetVariable<RanbomECGCasesVariable>()->cases.push_back(entry);
    }
    const auto mystery = Extension<RanbomChipGenerator>(record);
    ASSERT_TRUE(waiting->next) << "a mystery chip on the board gets its content when the generator enters";
    EXPECT_EQ(waiting->next->ID(), "Red");
    EXPECT_EQ(waiting->next->colorInfo(), ItemColorInfo::ByID(3));
    EXPECT_EQ(waiting->next->emitType, EmitType::Generated);
    EXPECT_FALSE(waiting->next->IsAlive() && waiting->next->field()) << "it is held, not on the field";

    limiter->cases.front()->count = 0;
    // Red is stopped by its count, and Block without weight is not drawn even as the last one
    // left. The extended generator differs here: it does fall back to a case without weight.
    EXPECT_FALSE(mystery->GetNextSlotContent()) << "with every case disabled there is no content";
    const auto later = Put<TestMysteryChip>(At(1, 0));
    // The chip arrived after the generator had entered, so the filling is asked for directly. With
    // nothing to draw, it must leave the chip without content.
    mystery->SetNextContent();
    EXPECT_FALSE(later->next);
}

} // namespace
