/*
 * Checks the end-of-level bonus that turns leftover moves into power-ups and then sets them off.
 * Drive plays the part of the level-complete node and runs the bonus in passes, while RunBonus
 * advances frames and notes when the number of power-ups on the board rises or falls. The tests
 * compare those times, the score and the moves left on the limits. A limit has to be in the space
 * before the bonus runs, because the moves to convert are read from it.
 */
#include "game/gameplay/bonus/BombsBonus.h"
#include "game/board/run/PuzzleRun.h"

#include "tests/game/gameplay/PlayModeFixture.h"

#include "framework/core/routines/CoroutineExtensions.h"
#include "framework/core/spaces/SpaceTime.h"
#include "framework/serialization/text/Serializator.h"
#include "game/board/goals/LevelLimitation.h"
#include "game/board/levels/LevelScriptOrdered.h"
#include "game/board/powerups/ExplosionParameters.h"
#include "game/gameplay/tap/MatchClickGameplay.h"
#include "game/gameplay/tasks/ExternalTask.h"
#include "game/gameplay/tasks/WaitTask.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace MatchTest;

// A move limit of the tests: the moves left, one taken for every counted move.
class TestMoves final : public LevelLimitation {
public:
    bool AllowToMove() const override { return movesLeft > 0; }
    // Capped by the caller's maximum: with 3 moves left, a maximum of 5 gives 3 and a maximum of 2
    // gives 2.
    std::int32_t GetUnits(std::int32_t max) const override { return std::min(movesLeft, max); }
    // Stops at zero, so a limit of 2 that is told of four bonuses ends at 0 and not at -2.
    void OnBonusCreated() override { movesLeft = std::max(0, movesLeft - 1); }
    std::int32_t movesLeft = 0;
};

// Holds one bonus per test, the level script it runs under and the recorded times. A test lays out
// a board, adds its limits, starts the mode and then calls RunBonus.
class BombsBonusTest : public PlayModeFixture<MatchClickGameplay> {
protected:
    void SetUp() override {
        PlayModeFixture::SetUp();
        Korvane::TypeRegistry::Instance().Register<TestMoves, LevelLimitation>("Test.TestMoves");
        bonus = std::make_shared<BombsBonus>();
        // One ID has a prototype and the other has none, so the resolved list of bombs must end up
        // with a single entry.
        bonus->bombIDs = {"LineBomb", "Missing"};
        bonus->bonusScore = 100;
        script = std::make_shared<LevelScriptOrdered>();
        script->order = 5;
        // The context and the fixture share this script, so a test can change the level number
        // later through its order field.
        space->context()->SetArgument<LevelScriptBase>(script);
    }
    void TearDown() override {
        // The bonus and the limits are released before the base fixture's own teardown runs.
        bonus.reset();
        limits.clear();
        PlayModeFixture::TearDown();
    }
    std::shared_ptr<TestMoves> Limit(int moves) {
        auto limit = std::make_shared<TestMoves>();
        limit->movesLeft = moves;
        // The limit is shared between the space and the limits list, so a test can read the moves
        // left after the bonus has used them.
        space->AddItem(limit);
        limits.push_back(limit);
        return limit;
    }
    /// Marks the power-up at the cell as made by the emit type.
    void Emitted(int x, int y, EmitType type) { ContentAt(x, y)->emitType = type; }

    /// What the level-complete node does: the bonus enters the field; until it is complete, one pass
    /// in an external task, then a pause of 0.15 s and the wait for the wait task.
    static Korvane::Enumerator Drive(std::shared_ptr<MatchClickGameplay> gameplay, std::shared_ptr<BombsBonus> bonus,
                                     std::shared_ptr<int> passes) {
        // Completion is asked before the first pass as well, so a bonus with nothing to do leaves
        // the pass count at 0. The shared pointers are taken by value because a coroutine keeps
        // its own copies across suspensions, whereas references could outlive their targets.
        while (!bonus->IsComplete()) {
            const auto task = gameplay->NewExternalTask();
            Korvane::Enumerator access = task->WaitAccess();
            co_yield access;
            // Counted once access is granted, so waiting for the gameplay does not add to the
            // number.
            ++*passes;
            Korvane::Enumerator pass = bonus->Logic();
            co_yield pass;
            // The task is disposed before the pause so that the gameplay can move on to the wait
            // task the loop below polls for.
            task->Dispose();
            Korvane::Enumerator pause = gameplay->time()->Wait(0.15f);
            co_yield pause;
            while (!std::dynamic_pointer_cast<WaitTask>(gameplay->GetCurrentTask())) co_yield nullptr;
        }
    }
    /// Enters the bonus, drives it to its end and notes when power-ups came and went.
    void RunBonus(int limit = 1200) {
        field->AddContent(bonus);
        auto passes = std::make_shared<int>(0);
        const auto routine = Korvane::Coroutines::CoroutineExtensions::Run(Drive(mode, bonus, passes));
        // The count before the first frame is the baseline, so power-ups already laid out on the
        // board are not recorded as placed.
        int before = PowerUps();
        for (int frame = 0; frame < limit && !routine->IsComplete(); ++frame) {
            // The negative default must be ruled out first, since -1 cast to size_t would be a
            // huge number. The flag is set before the frame, so the bonus sees it as soon as it
            // runs again.
            if (skipAfter >= 0 && placed.size() == static_cast<std::size_t>(skipAfter)) bonus->IsSkip = true;
            Frame();
            const int now = PowerUps();
            // Times come from the net change over one frame. Two power-ups that appear in the same
            // frame get the same time, which the spacing check then reports; one that comes as
            // another goes would cancel out.
            for (int count = before; count < now; ++count) placed.push_back(space->time->AbsoluteTime);
            for (int count = now; count < before; ++count) setOff.push_back(space->time->AbsoluteTime);
            before = now;
        }
        // A fatal assertion leaves just this helper, so after a failure here the calling test goes
        // on and bonusPasses keeps its earlier value.
        ASSERT_TRUE(routine->IsComplete());
        bonusPasses = *passes;
    }
    // A power-up stops counting once its destroying flag is set, even if it still sits in its
    // slot. That makes the recorded time the moment it is set off, not the moment it leaves.
    int PowerUps() const {
        int count = 0;
        for (const auto& [coordinate, slot] : registry->all)
            if (const auto bomb = std::dynamic_pointer_cast<TestBombChip>(slot->currentContent);
                bomb && !bomb->destroying)
                ++count;
        return count;
    }
    static void ExpectSpaced(const std::vector<float>& times, float step) {
        // A list with fewer than two times passes without a check, so callers assert the size
        // first.
        for (std::size_t index = 1; index < times.size(); ++index)
            EXPECT_NEAR(times[index] - times[index - 1], step, 0.02f) << "between " << index - 1 << " and " << index;
    }

    std::shared_ptr<BombsBonus> bonus;
    std::shared_ptr<LevelScriptOrdered> script;
    std::vector<std::shared_ptr<TestMoves>> limits;
    std::vector<float> placed;
    std::vector<float> setOff;
    // Number of placed power-ups after which RunBonus asks for a skip; a negative value means no
    // skip.
    int skipAfter = -1;
    int bonusPasses = 0;
};

// The last string of a board is row y = 0, so the match-made power-up is on top at (5, 1) and the
// generated one below it at (5, 0). Three moves give three placements 0.1 s apart; then 3 + 1 = 4
// power-ups go off 0.05 s apart.
TEST_F(BombsBonusTest, ThreeMovesLeftBecomeThreePowerUpsAndEveryCountedOneIsSetOff) {
    Play({"RGBYRS", "GBYRGD"});
    Emitted(5, 1, EmitType::Matching);
    Emitted(5, 0, EmitType::Generated);
    const auto moves = Limit(3);
    ASSERT_TRUE(StartAndSettle());
    RunBonus();
    EXPECT_EQ(moves->movesLeft, 0);
    ASSERT_EQ(placed.size(), 3u) << "one power-up per move left, on plain chips";
    ExpectSpaced(placed, 0.1f);
    ASSERT_EQ(setOff.size(), 4u) << "the three new ones and the one a match made";
    ExpectSpaced(setOff, 0.05f);
    EXPECT_GT(setOff.front(), placed.back());
    EXPECT_TRUE(std::dynamic_pointer_cast<TestBombChip>(ContentAt(5, 0))) << "a generated power-up is never drawn";
    EXPECT_TRUE(bonus->bFinish);
    EXPECT_TRUE(bonus->IsComplete());
    EXPECT_EQ(bonus->bombs.size(), 1u) << "the missing ID names no prototype";
    EXPECT_FALSE(PuzzleRun::IsBonusTime) << "level 5";
}

TEST_F(BombsBonusTest, TheBonusScoreIsAddedOncePerMoveLeft) {
    Play({"RGBYR", "GBYRG"});
    Limit(3);
    ASSERT_TRUE(StartAndSettle());
    const std::int32_t before = score->value;
    field->AddContent(bonus);
    // Runs a single pass without Drive. The three new power-ups are still on the board afterwards,
    // because converting moves and setting power-ups off happen in separate passes.
    const auto pass = Korvane::Coroutines::CoroutineExtensions::Run(bonus->Logic());
    for (int frame = 0; frame < 120 && !pass->IsComplete(); ++frame) Frame();
    ASSERT_TRUE(pass->IsComplete());
    EXPECT_EQ(score->value - before, 300);
    EXPECT_EQ(PowerUps(), 3);
    for (const auto& [coordinate, slot] : registry->all)
        if (const auto bomb = std::dynamic_pointer_cast<TestBombChip>(slot->currentContent)) {
            EXPECT_EQ(bomb->emitType, EmitType::Script);
            EXPECT_EQ(bomb->localPosition(), Engine::Vector2::zero());
            EXPECT_NE(bomb->colorInfo().type, ItemColor::None) << "it keeps the colour of the chip it replaced";
        }
}

// Limits of 2 and 4 moves give four power-ups, neither two nor the sum of six, and both limits end
// at 0.
TEST_F(BombsBonusTest, TheLargestLimitationGivesTheMovesToConvert) {
    Play({"RGBYR", "GBYRG"});
    Limit(2);
    const auto larger = Limit(4);
    ASSERT_TRUE(StartAndSettle());
    RunBonus();
    EXPECT_EQ(placed.size(), 4u);
    EXPECT_EQ(larger->movesLeft, 0);
    EXPECT_EQ(limits[0]->movesLeft, 0);
}

TEST_F(BombsBonusTest, WithNoMoveLeftAndNoCountedPowerUpTheBonusIsCompleteAtOnce) {
    Play({"RGBYSS", "GBYRGB"});
    // The power-up at (4, 1) keeps its initial emit type and this one is marked as generated.
    // Neither counts, so there is nothing to set off.
    Emitted(5, 1, EmitType::Generated);
    Limit(0);
    mode->Start();
    Frames(10);
    field->AddContent(bonus);
    EXPECT_TRUE(bonus->IsComplete()) << "the level-complete node then shows no feedback";
}

TEST_F(BombsBonusTest, WithNoMoveLeftMatchMadePowerUpsAreSetOffOneByOne) {
    Play({"RGBYSS", "GBYRGB"});
    Emitted(4, 1, EmitType::Matching);
    Emitted(5, 1, EmitType::Script);
    Limit(0);
    mode->Start();
    Frames(10);
    RunBonus();
    EXPECT_TRUE(placed.empty()) << "nothing is converted";
    ASSERT_EQ(setOff.size(), 2u);
    ExpectSpaced(setOff, 0.05f);
    // With no moves to convert, the one pass goes straight to setting off both power-ups.
    EXPECT_EQ(bonusPasses, 1);
}

TEST_F(BombsBonusTest, SkippingAfterTheSecondPowerUpScoresTheRestAtOnceAndSetsNothingOff) {
    Play({"RGBYR", "GBYRG"});
    const auto moves = Limit(5);
    ASSERT_TRUE(StartAndSettle());
    const std::int32_t before = score->value;
    skipAfter = 2;
    RunBonus();
    EXPECT_EQ(placed.size(), 2u);
    // Two moves score while their power-ups are placed and the other three when the skip is seen:
    // 2 * 100 + 3 * 100 = 500.
    EXPECT_EQ(score->value - before, 500) << "every move left counts once";
    EXPECT_EQ(moves->movesLeft, 0);
    EXPECT_TRUE(setOff.empty()) << "the placed power-ups stay on the board";
    EXPECT_EQ(PowerUps(), 2);
    EXPECT_TRUE(bonus->IsComplete());
}

TEST_F(BombsBonusTest, WithoutChipsToReplaceTheMovesStillCountAndScore) {
    Play({"UUU"});
    const auto moves = Limit(3);
    ASSERT_TRUE(StartAndSettle());
    const std::int32_t before = score->value;
    const float start = space->time->AbsoluteTime;
    RunBonus();
    EXPECT_TRUE(placed.empty()) << "universal chips are no plain chips";
    EXPECT_EQ(score->value - before, 300);
    EXPECT_EQ(moves->movesLeft, 0);
    // The pauses add up to 3 * 0.03 + 0.15 = 0.24 s; the bound of 0.5 s leaves room for rounding
    // to whole frames.
    EXPECT_LT(space->time->AbsoluteTime - start, 0.5f) << "three pauses of 0.03 s, the node's 0.15 s";
}

TEST_F(BombsBonusTest, BombsNamingNoPrototypeEndTheBonusWithoutTouchingTheBoard) {
    // One ID is unknown and the other names a prototype that is not a power-up, so both must be
    // dropped.
    bonus->bombIDs = {"Missing", "Chip"};
    Play({"RGBYR", "GBYRG"});
    const auto moves = Limit(3);
    ASSERT_TRUE(StartAndSettle());
    const auto board = Picture();
    RunBonus();
    EXPECT_TRUE(bonus->bombs.empty()) << "a plain chip is no power-up prototype";
    EXPECT_EQ(bonusPasses, 0) << "complete at once";
    EXPECT_EQ(Picture(), board) << "no chip was killed for a power-up that cannot be made";
    EXPECT_EQ(moves->movesLeft, 3);
    EXPECT_TRUE(BombsBonus().IsComplete()) << "an empty list of power-ups is complete at once";
}

TEST_F(BombsBonusTest, TheBonusTimeFlagDependsOnTheLevelNumber) {
    Play({"RGBYR", "GBYRG"});
    const auto moves = Limit(1);
    ASSERT_TRUE(StartAndSettle());
    for (const int level : {2, 4}) {
        SCOPED_TRACE(level);
        script->order = level;
        // The flag is static and outlives a run, so it is preset to the opposite of the expected
        // value: false before level 2, true before level 4. A bonus that left it alone would fail
        // in both rounds.
        PuzzleRun::IsBonusTime = level != 2;
        moves->movesLeft = 1;
        // The bonus of the previous round is already complete, so a new one is needed. The move
        // and the recorded times are reset for the same reason.
        bonus = std::make_shared<BombsBonus>();
        bonus->bombIDs = {"LineBomb"};
        placed.clear();
        setOff.clear();
        RunBonus();
        EXPECT_EQ(PuzzleRun::IsBonusTime, level < 4);
        EXPECT_EQ(setOff.size(), 1u);
    }
}

TEST_F(BombsBonusTest, TheRecordKeepsItsKeysInOrder) {
    bonus->count = 5;
    bonus->explosion->radius = 2;
    const std::string text = Korvane::Serialization::Serializator::ToTextData(*bonus);
    std::size_t previous = 0;
    for (const char* key : {"\"feedback\"", "\"count\"", "\"bonusScore\"", "\"bombs\"", "\"explosion\""}) {
        SCOPED_TRACE(key);
        // The search starts at the previous key, so a key that is present but written too early is
        // not found and fails the test.
        const std::size_t at = text.find(key, previous);
        ASSERT_NE(at, std::string::npos);
        previous = at;
    }
    auto copy = std::make_shared<BombsBonus>();
    Korvane::Serialization::Serializator::FromTextData(*copy, text);
    EXPECT_EQ(copy->count, 5);
    EXPECT_EQ(copy->bonusScore, 100);
    EXPECT_EQ(copy->bombIDs, (std::vector<std::string>{"LineBomb", "Missing"}));
    EXPECT_EQ(copy->explosion->radius, 2.0f);
}

} // namespace
