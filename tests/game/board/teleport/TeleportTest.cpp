/*
 * Runs teleports and climber generators on small boards and checks when each one acts. A teleport
 * is asked directly, through TeleportChip, while a generator acts by itself as frames are stepped,
 * once its requested flag is set. Both groups share the static LevelSpaceLists, and the generators
 * also share a static goal query, so the fixtures set these up and clear them around each test.
 */
#include "game/board/teleport/Teleport.h"

#include "tests/game/board/SlotFixture.h"

#include "game/board/kinds/BlockChip.h"
#include "game/board/kinds/ClimbBlocker.h"
#include "game/board/modifiers/LevelSpaceLists.h"
#include "game/board/records/ContentVariables.h"
#include "game/board/teleport/ClimbBlockerGenerator.h"

#include <gtest/gtest.h>

namespace {

using namespace SlotTest;

class TeleportTest : public SlotFixture {
public:
    void SetUp() override {
        SlotFixture::SetUp();
        // The lists are static and outlive a test; leftovers would upset checks such as the one
        // for exactly two teleports.
        LevelSpaceLists::Reset();
    }
    void TearDown() override {
        // The query installed by ClimbGeneratorTest captures its fixture, so it must be dropped
        // before that fixture is destroyed.
        ClimbBlockerGenerator::SetGoalQuery({});
        LevelSpaceLists::Reset();
        SlotFixture::TearDown();
    }
    // Sets the target before the teleport enters the field and the slot. The target is a bare
    // coordinate and need not belong to a slot.
    std::shared_ptr<Teleport> Gate(const std::shared_ptr<Slot>& from, int2 to) {
        auto teleport = std::make_shared<Teleport>();
        CoordinateVariable target;
        target.value = to;
        teleport->SetupVariable(target);
        field->AddContent(teleport);
        from->AddContent(teleport);
        return teleport;
    }
    // Puts a chip exactly on its slot's centre, which the teleport takes as having arrived.
    std::shared_ptr<TestChip> Resting(const std::shared_ptr<Slot>& slot) {
        auto chip = Put<TestChip>(slot);
        chip->localPosition(Engine::Vector2::zero());
        return chip;
    }
};

// Each case has a 3x3 board of its own: the teleport lies at its bottom left and passes to its top right.
TEST_F(TeleportTest, ATeleportPassesARestingChipToAFreeTargetOnly) {
    // The two flags differ when the target is free but the chip is not ready: possible is the
    // answer for the target, passes is the result of the actual attempt.
    struct Row {
        const char* name;
        std::function<void(TeleportTest&, const std::shared_ptr<Chip>&, const std::shared_ptr<Slot>&)> arrange;
        bool passes;
        bool possible;
    };
    using C = const std::shared_ptr<Chip>&;
    using S = const std::shared_ptr<Slot>&;
    const std::vector<Row> rows = {
        {"a chip at rest, an empty target", [](auto&, C, S) {}, true, true},
        {"a chip still above the slot",
         [](auto&, C chip, S) {
             // 0.2 is still too far from the slot's centre, while 0.17 in the next case is near
             // enough, so the limit lies between them.
             chip->localPosition({0, 0.2f});
         },
         false, true},
        {"a chip just inside the slot",
         [](auto&, C chip, S) {
             chip->localPosition({0, 0.17f});
         },
         true, true},
        {"a chip still falling", [](auto&, C chip, S) { chip->IsNewGen = true; }, false, true},
        {"a target with a chip", [](auto& test, C, S target) { test.Resting(target); }, false, false},
        {"a target whose chip is breaking", [](auto& test, C, S target) { test.Resting(target)->destroying = true; },
         true, true},
        {"a target under a block", [](auto& test, C, S target) { test.template Put<TestBlock>(target); }, false, false},
        {"a chained teleport slot",
         [](auto& test, C chip, S) { test.template Put<ChainBloker>(chip->slotModule->Slot()); }, false, false},
        {"a chained target", [](auto& test, C, S target) { test.template Put<ChainBloker>(target); }, false, false},
    };
    // Nine cases take 27 columns. The case at index 2, for example, has its teleport at (6, 0) and
    // its target at (8, 2).
    Board(3 * static_cast<int>(rows.size()), 3);
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const int x = 3 * static_cast<int>(index);
        const auto& row = rows[index];
        const auto teleport = Gate(At(x, 0), int2(x + 2, 2));
        const auto chip = Resting(At(x, 0));
        // Runs after the chip is placed, so a case can override its resting position or chain its
        // slot.
        row.arrange(*this, chip, At(x + 2, 2));
        // Asked before TeleportChip, because a chip that passes would then occupy the target.
        EXPECT_EQ(teleport->IsPossbleTeleportToTarget(At(x + 2, 2)), row.possible) << row.name;
        // This slot is free as well, but it is not the teleport's target.
        EXPECT_FALSE(teleport->IsPossbleTeleportToTarget(At(x + 1, 2))) << row.name;
        EXPECT_EQ(teleport->TeleportChip(), row.passes) << row.name;
        EXPECT_EQ(chip->slotModule->Slot(), row.passes ? At(x + 2, 2) : At(x, 0)) << row.name;
        if (row.passes) {
            // An offset the chip had before passing, such as 0.17, must not survive the move.
            EXPECT_EQ(chip->localPosition(), Engine::Vector2::zero()) << row.name;
        }
    }
}

TEST_F(TeleportTest, ATeleportToNoSlotNeverPassesAndATeleportTargetTakesNoSlidingChip) {
    Board(3, 3);
    // (5, 5) lies outside the 3x3 board, so no slot answers to it.
    const auto nowhere = Gate(At(0, 0), int2(5, 5));
    Resting(At(0, 0));
    EXPECT_FALSE(nowhere->TeleportChip());
    // Taken before a teleport aims at this slot, to show that the later refusal comes from the new
    // gate.
    EXPECT_TRUE(At(2, 2)->IsAvailableDiagonal(Side::Top));

    const auto gate = Gate(At(1, 0), int2(2, 2));
    Resting(At(1, 0));
    EXPECT_FALSE(At(2, 2)->IsAvailableDiagonal(Side::Top)) << "the teleport will fill it";
    // The teleport without a target slot is listed too.
    EXPECT_EQ(LevelSpaceLists::Teleports().size(), 2u);
    EXPECT_TRUE(gate->TeleportChip());
}

// Adds a catalogue with a climber prototype and a goal query whose answer the test controls
// through wanted.
class ClimbGeneratorTest : public TeleportTest {
public:
    void SetUp() override {
        TeleportTest::SetUp();
        auto climber = Prototype<ClimbBlocker>("ClimbBlocker");
        WriteCatalogue(std::vector<std::shared_ptr<LevelContent>>{
            Prototype<TestGenerator>("Generator"), Prototype<TestJelly>("Jelly"), Prototype<TestChip>("Chip"),
            Prototype<TestBlock>("Block"), climber});
        Slot::ResetBaseKinds();
        // The lambda reads wanted at each call, so a test can change the goal halfway through
        // without installing a new query.
        ClimbBlockerGenerator::SetGoalQuery([this](const auto&) { return wanted; });
    }
    std::shared_ptr<ClimbBlockerGenerator> Generator(const std::shared_ptr<Slot>& slot) {
        return Put<ClimbBlockerGenerator>(slot);
    }
    static void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) Frame();
    }
    int Climbers() const { return field->fieldContext->Count<ClimbBlocker>(); }
    int wanted = 1;
};

TEST_F(ClimbGeneratorTest, AGeneratorTurnsAPlainChipIntoAClimberOncePerRequestAndOnePerColumn) {
    Board(2, 2);
    std::vector<std::shared_ptr<Chip>> generated;
    field->events->onGenerate.Add([&](const auto& generator, const auto& chip) {
        // A climber is announced with an empty generator argument, so listeners of onGenerate must
        // cope with null.
        EXPECT_FALSE(generator);
        generated.push_back(chip);
    });
    const auto chip = Put<TestChip>(At(0, 0));
    // Gives the chip a known colour, so that the climber's colour can be traced back to it.
    chip->SetColorInfo(ItemColorInfo::ByID(2));
    Put<TestChip>(At(0, 1));
    const auto generator = Generator(At(0, 0));
    // Its entry's request went by before it had a slot, as it does while a board is built.
    generator->requested = true;
    Frames(2);
    ASSERT_EQ(Climbers(), 1);
    const auto climber = std::dynamic_pointer_cast<ClimbBlocker>(At(0, 0)->GetCurrentContent());
    ASSERT_TRUE(climber);
    EXPECT_EQ(climber->colorInfo().ID, 2) << "the climber wears the colour of the chip it replaced";
    EXPECT_EQ(generated.size(), 1u);
    EXPECT_TRUE(chip->isKilled());
    EXPECT_FALSE(generator->requested);

    // The climber moves up the column: the column still holds it, so no second one comes.
    At(0, 1)->AddContent(At(0, 0)->GetCurrentContent());
    // The generator's slot holds a plain chip again, which leaves the climber higher in the column
    // as the reason for refusing.
    Put<TestChip>(At(0, 0));
    generator->requested = true;
    Frames(2);
    EXPECT_EQ(Climbers(), 1);
    EXPECT_FALSE(generator->requested) << "the request is spent even when nothing was made";
}

TEST_F(ClimbGeneratorTest, AGeneratorMakesNothingOnABlockChipOrAnEmptySlotAndLeavesOnceTheGoalIsDone) {
    Board(2, 1);
    Put<BlockChip>(At(0, 0));
    const auto onBlock = Generator(At(0, 0));
    const auto onEmpty = Generator(At(1, 0));
    Frames(2);
    EXPECT_EQ(Climbers(), 0);
    // The expected lower edge is -0.175, so the rectangle of the bottom slot reaches below zero.
    EXPECT_FLOAT_EQ(At(0, 0)->GetRect().yMin(), 0.35f - 0.525f);

    wanted = 0;
    // Both generators see the goal drop to zero, but this one alone gets a request, and handling
    // that request is what makes it leave.
    onBlock->requested = true;
    Frames(2);
    EXPECT_FALSE(onBlock->IsAlive()) << "no goal wants more climbers";
    EXPECT_TRUE(onEmpty->IsAlive()) << "a generator without a request waits";
    // Being dead is not enough: the generator must also be gone from the slot's contents.
    EXPECT_TRUE(At(0, 0)->GetAllContent<SlotModifier>().empty());
}

} // namespace
