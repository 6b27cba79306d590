/*
 * Checks how falling chips pick their next slot and how the physics settings are saved and copied.
 * The straight physics chooses among the open falling targets with its own generator; the
 * realistic one takes the straight way first, then slides to the lower right or lower left, and
 * may tell the chip to wait. Board tests set up slots and chips and ask GetFallingSlot directly,
 * or step the whole board until it rests. The text and copy tests need no board: they compare
 * serialized forms, in which the bounce settings appear just while bouncing is on.
 */
#include "game/board/physics/ChipPhysic.h"

#include "tests/game/board/FallingFixture.h"

#include "framework/core/values/KRandom.h"
#include "framework/serialization/text/FieldCopy.h"
#include "framework/serialization/text/Serializator.h"
#include "game/board/powerups/ExplosionParameters.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace FallingTest;
using Korvane::Utilities::KRandom;

class StraightPhysicTest : public FallingFixture<StraightChipPhysic> {};

TEST_F(StraightPhysicTest, OfTwoOpenTargetsThePhysicsOwnGeneratorChooses) {
    Board(3, 2);
    // The middle top slot falls down and to the left.
    At(1, 1)->AddFallingSide(Side::Left);
    // The added side takes effect when the falling slots are worked out again, so this call must
    // follow it.
    At(1, 1)->CalculateFallingSlot();
    // The targets in falling-direction order: down first, then left.
    const std::vector<std::shared_ptr<Slot>> targets{At(1, 0), At(0, 1)};
    ASSERT_EQ(At(1, 1)->GetFallingSlots(), targets);
    for (const std::int64_t seed : {1, 2, 3, 17, 99, 12345}) {
        SCOPED_TRACE(seed);
        physic->random(std::make_shared<KRandom>(seed));
        // A twin generator with the same seed predicts the choice. Range(0, 1) includes both ends
        // and gives the index: 0 is down, 1 is left. The test therefore also fixes that one choice
        // costs exactly one draw and that the targets keep their order.
        KRandom expected(seed);
        EXPECT_EQ(physic->GetFallingSlot(At(1, 1)), targets[static_cast<std::size_t>(expected.Range(0, 1))]);
    }
    std::set<std::shared_ptr<Slot>> chosen;
    physic->random(std::make_shared<KRandom>(5));
    // The seed is fixed, so these twenty draws come out the same on every run and the check below
    // cannot fail by chance.
    for (int draw = 0; draw < 20; ++draw) chosen.insert(physic->GetFallingSlot(At(1, 1)));
    EXPECT_EQ(chosen.size(), 2u) << "both ways are taken";

    Put<LandingChip>(At(0, 1));
    // The generator's last value stands in for a draw counter: if it is unchanged, nothing was
    // drawn. An extra draw would shift every later choice made from the same seed.
    const std::int64_t before = physic->random()->last();
    EXPECT_EQ(physic->GetFallingSlot(At(1, 1)), At(1, 0)) << "a taken target is not open";
    EXPECT_EQ(physic->random()->last(), before) << "one open way costs no draw";
    Put<LandingChip>(At(1, 0));
    // With both targets taken there is no way left, and the result is a null slot.
    EXPECT_FALSE(physic->GetFallingSlot(At(1, 1)));
}

TEST_F(StraightPhysicTest, ASlotIsOpenForFallingWithoutAChipOrABlockOtherThanATopOne) {
    Board(4, 1);
    Put<LandingChip>(At(0, 0));
    Put<SlotTest::TestBlock>(At(1, 0))->blockingType = BlockingType::Obstacle;
    // A block of type Top leaves the slot open for falling, unlike the obstacle beside it.
    auto top = std::make_shared<SlotTest::TestBlock>();
    top->blockingType = BlockingType::Top;
    field->AddContent(top);
    At(2, 0)->AddContent(top);
    EXPECT_FALSE(ChipPhysic::IsAvailableForFalling(At(0, 0)));
    EXPECT_FALSE(ChipPhysic::IsAvailableForFalling(At(1, 0)));
    EXPECT_TRUE(ChipPhysic::IsAvailableForFalling(At(2, 0)));
    EXPECT_TRUE(ChipPhysic::IsAvailableForFalling(At(3, 0)));
    EXPECT_FALSE(ChipPhysic::IsAvailableForFalling(nullptr));
    // The slot was open a moment ago and holds nothing, so the refusal below comes from its being
    // killed alone.
    At(3, 0)->Kill();
    EXPECT_FALSE(ChipPhysic::IsAvailableForFalling(At(3, 0)));
}

TEST_F(StraightPhysicTest, TheBounceKeysAreWrittenAndReadOnlyWhileBouncing) {
    StraightChipPhysic quiet;
    // Set to a value of its own so that the missing key below is due to bouncing being off and not
    // to an untouched field.
    quiet.impulsMin = 2;
    const std::string quietText = BoardTest::Text(quiet);
    EXPECT_NE(quietText.find("\"bouncing\":\"0\""), std::string::npos) << quietText;
    EXPECT_EQ(quietText.find("impulsMin"), std::string::npos);
    EXPECT_EQ(quietText.find("landBouncing"), std::string::npos);

    // The text carries bounce values, but bouncing is 0, so reading skips them: impulsMin stays
    // 0.5, impulsMax stays 6 and the landing radius stays 0. Acceleration does not depend on
    // bouncing and is read as 5.
    StraightChipPhysic read;
    read.Deserialize(Korvane::Serialization::Reader(
        R"({"acceleration":"5","bouncing":"0","impulsMin":"9","impulsMax":"9","landBouncing":{"radius":"3"}})"));
    EXPECT_EQ(read.acceleration, 5);
    EXPECT_EQ(read.impulsMin, 0.5f);
    EXPECT_EQ(read.impulsMax, 6);
    EXPECT_EQ(read.landBouncing->radius, 0);

    StraightChipPhysic lively;
    lively.bouncing = true;
    lively.impulsMax = 3;
    lively.landBouncing->radius = 1.5f;
    lively.landBouncing->force = 2;
    StraightChipPhysic back;
    // Text gives the members without the enclosing braces, so they are added here to make a whole
    // object for the reader.
    back.Deserialize(Korvane::Serialization::Reader("{" + BoardTest::Text(lively) + "}"));
    EXPECT_TRUE(back.bouncing);
    EXPECT_EQ(back.impulsMax, 3);
    EXPECT_EQ(back.landBouncing->radius, 1.5f);
    EXPECT_EQ(back.landBouncing->force, 2);
    EXPECT_EQ(BoardTest::Text(back), BoardTest::Text(lively));
}

/// A board three wide and three high: a resting chip at (1, 0) under the chip at (1, 1).
class RealisticPhysicTest : public FallingFixture<RealisticChipPhysic> {
protected:
    void SetUp() override {
        FallingFixture::SetUp();
        Board(3, 3);
        Resting(At(1, 0));
        chip = Resting(At(1, 1));
    }
    std::shared_ptr<LandingChip> chip;
};

TEST_F(RealisticPhysicTest, AnOpenStraightTargetIsAlwaysTakenFirst) {
    // Opens the slot right under the chip. The side slots are open as well, so the result shows
    // that the straight way goes before a slide.
    At(1, 0)->RemoveContent(At(1, 0)->GetContent<Chip>());
    EXPECT_EQ(physic->GetFallingSlot(At(1, 1)), At(1, 0));
    EXPECT_FALSE(chip->waitingFalling);
}

TEST_F(RealisticPhysicTest, ABlockedChipSlidesDownRightThenDownLeftIntoAColumnNothingWillFillStraight) {
    struct Case {
        const char* name;
        std::function<void()> change;
        std::function<std::shared_ptr<Slot>()> expected;
    };
    // A side column qualifies when its slot is free, the link to it stands and nothing above will
    // fill it straight. For example, a chip at (2, 2) can drop down the right column to (2, 0), so
    // the chip in the middle goes to (0, 0) on the left.
    const std::vector<Case> cases{
        {"both sides open: the right", [] {}, [this] { return At(2, 0); }},
        {"a chip waits above the right", [this] { Resting(At(2, 2)); }, [this] { return At(0, 0); }},
        {"a generator tops the right column", [this] { Put<SlotTest::TestGenerator>(At(2, 2)); },
         [this] { return At(0, 0); }},
        {"the right is taken", [this] { Resting(At(2, 0)); }, [this] { return At(0, 0); }},
        {"a wall cut the bottom-right link", [this] { At(1, 1)->SetNear(Side::BottomRight, nullptr); },
         [this] { return At(0, 0); }},
        {"neither side qualifies",
         [this] {
             // Each side fails for a different reason: the right slot is taken, and the left
             // column has a generator on top that will fill it.
             Resting(At(2, 0));
             Put<SlotTest::TestGenerator>(At(0, 2));
         },
         [] { return std::shared_ptr<Slot>(); }},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        // Each row starts from the two chips of the fixture, so everything else is taken off
        // before the field is baked again.
        for (const auto& [coordinate, slot] : registry->all)
            if (coordinate != int2(1, 0) && coordinate != int2(1, 1))
                for (const auto& piece : slot->GetAllContent()) slot->RemoveContent(piece);
        registry->Bake(false);
        // Set on purpose before the call: the check after it then shows that GetFallingSlot clears
        // an old wait, even when it finds no slot.
        chip->waitingFalling = true;
        entry.change();
        EXPECT_EQ(physic->GetFallingSlot(At(1, 1)), entry.expected());
        EXPECT_FALSE(chip->waitingFalling);
    }
}

// The wait is judged on the slots: a chip drawn on its way down but already in its last slot holds
// nothing back, a chip lower on the board with an open slot under it does.
TEST_F(RealisticPhysicTest, ASlideWaitsWhileAChipLowerOnTheBoardCanStillFallStraight) {
    const auto sliding = Resting(At(1, 2));
    // This chip is drawn as high as the sliding one but sits in a bottom slot. If the wait were
    // judged by drawn positions, it would be mistaken for a chip still on its way.
    Resting(At(0, 0))->position(sliding->position());
    const auto faller = Resting(At(2, 1));
    EXPECT_FALSE(physic->GetFallingSlot(At(1, 2))) << "the chip at (2, 1) can still fall to (2, 0)";
    EXPECT_TRUE(sliding->waitingFalling);
    // A waiting chip must not count as stable, or the board could be taken for settled while a
    // slide is still to come.
    EXPECT_FALSE(sliding->IsStable());
    // Finishes the fall by hand. With the faller in (2, 0) nothing lower can still drop, and (2,
    // 1), which it has left, becomes the open slot to the lower right.
    At(2, 1)->RemoveContent(faller);
    At(2, 0)->AddContent(faller);
    EXPECT_EQ(physic->GetFallingSlot(At(1, 2)), At(2, 1)) << "once it has fallen, the chip slides";
    EXPECT_FALSE(sliding->waitingFalling);
}

TEST_F(RealisticPhysicTest, FallingChipsPileUpAndSlideToFillTheBoard) {
    for (const auto& [coordinate, slot] : registry->all)
        for (const auto& piece : slot->GetAllContent()) slot->RemoveContent(piece);
    // An obstacle in the middle of the bottom row: chips above it can only slide around it.
    Put<SlotTest::TestBlock>(At(1, 0))->blockingType = BlockingType::Obstacle;
    registry->Bake(false);
    std::vector<std::shared_ptr<LandingChip>> chips;
    // Six chips for eight open slots, the nine of the board less the obstacle, so there is room
    // left to move at rest.
    for (int x = 0; x < 3; ++x)
        for (int y = 1; y < 3; ++y) chips.push_back(Drop(At(x, y)));
    ASSERT_GT(StepUntilRest(), 0);
    EXPECT_TRUE(At(0, 0)->hasChip && At(2, 0)->hasChip && At(0, 1)->hasChip && At(2, 1)->hasChip);
    // A local position of exactly zero means the chip sits in the middle of its slot; a chip
    // stopped a little off would show here.
    for (const auto& piece : chips) EXPECT_EQ(piece->localPosition(), Engine::Vector2::zero());
}

// Every level start copies its physics: the copy must be the one the text gives, with and without bouncing (whose
// keys the text leaves out when it is off), numbers the text rounds, and no landing push of its own.
template <class Physic> void ExpectPhysicsCopiesAsThroughText() {
    namespace Extensions = Korvane::Serialization::ISerializableExtensions;
    // Clones the source on both routes and compares type and text. ASSERT_TRUE leaves just this
    // lambda, so after a failed clone the later cases still run.
    const auto same = [](const ChipPhysic& source, const std::string& what) {
        const auto fieldwise = Extensions::CloneObject(source);
        const auto throughText = Extensions::CloneThroughText(source);
        ASSERT_TRUE(fieldwise && throughText) << what;
        // The clones are held through a base pointer, and typeid on the object gives the real
        // type, so a clone cut down to the base class is caught.
        EXPECT_EQ(typeid(*fieldwise), typeid(*throughText)) << what;
        EXPECT_EQ(BoardTest::Text(*fieldwise), BoardTest::Text(*throughText)) << what;
    };
    Physic physics;
    same(physics, "as made");
    physics.ID("Fall");
    // These values have more digits or a smaller size than everyday settings, so a field copy that
    // keeps what the text would round shows up as a difference.
    physics.acceleration = 0.123456789f;
    physics.speedMax = 1e-7f;
    physics.impulsMin = 3;
    same(physics, "changed, without bouncing");
    physics.bouncing = true;
    physics.impulsMax = -2.5f;
    physics.landBouncing->radius = 0.987654321f;
    same(physics, "bouncing");
    // The comparisons above do not tell which route CloneObject took. Asking for the field copy
    // directly shows that this physics supports it.
    const auto copy = std::dynamic_pointer_cast<ChipPhysic>(Korvane::Serialization::FieldCopy::TryCopy(physics));
    ASSERT_TRUE(copy) << "copied field by field";
    // The copy must own its landing push. With a shared one, changing the settings of one physics
    // would change the other as well.
    EXPECT_NE(copy->landBouncing, physics.landBouncing);
    // From here on the source has no push at all, so both routes must cope with a null pointer
    // while bouncing is on.
    physics.landBouncing = nullptr;
    same(physics, "bouncing without a landing push");
    physics.generateInterval = std::nanf("");
    same(physics, "an interval the text cannot read back");
}

class ChipPhysicCopyTest : public BoardTest::BoardFixture {};

TEST_F(ChipPhysicCopyTest, BothPhysicsCloneFieldByFieldAsThroughTheirText) {
    ExpectPhysicsCopiesAsThroughText<StraightChipPhysic>();
    ExpectPhysicsCopiesAsThroughText<RealisticChipPhysic>();
}

} // namespace
