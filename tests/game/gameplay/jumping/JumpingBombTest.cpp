/*
 * Sets off jumping bombs on a small settled board and checks which slot each one strikes, whether
 * a flight is shown, and that the struck slot is no longer busy afterwards. The fixture's flight
 * and effect records are compared with the bomb's own target and with the busy list of the level's
 * shared slot rating.
 */
#include "game/gameplay/jumping/JumpingBomb.h"

#include "tests/game/gameplay/BombFixture.h"

#include "game/gameplay/nodebombs/NodeBomb.h"

#include <gtest/gtest.h>

namespace MatchTest {
namespace {

class JumpingBombTest : public BombFixture {
protected:
    void SetUp() override {
        BombFixture::SetUp();
        Play({"RGBY", "GBYR", "BYRG"});
    }
    std::shared_ptr<JumpingBomb> Jumper(int x, int y) {
        auto bomb = PutPiece<JumpingBomb>(x, y, "JumpingBomb", ItemColorInfo::None);
        // The tests recognise a jump by this name in the list of emitted effects.
        bomb->jumpingEffectName = "Jump";
        return bomb;
    }
};

TEST_F(JumpingBombTest, FliesToTheOnlyOtherPowerUpAndSetsItOff) {
    const auto jumper = Jumper(0, 0);
    const auto other = PutPiece<NodeBomb>(3, 2, "ColorBomb", ItemColorInfo::None);
    // The slot is kept because the colour bomb is gone by the time the target is compared. Its
    // power-up rating of 1 beats the 0 of plain chips, and the jumper's own slot is shunned, so
    // the choice does not depend on chance.
    const auto target = At(3, 2);
    flightFrames = 4;
    StartAndSettle();
    ASSERT_TRUE(Detonate({At(0, 0)}));
    EXPECT_EQ(jumper->target(), target);
    EXPECT_FALSE(other->IsAlive()) << "the struck colour bomb went off";
    ASSERT_EQ(flights.size() >= 1, true);
    EXPECT_EQ(emitted.front(), "Jump");
    EXPECT_EQ(flights.front()->aims.front(), target->position());
    EXPECT_TRUE(SlotRating::CreateOrFind(field->fieldContext)->busySlots.empty()) << "the landing frees the slot";
}

TEST_F(JumpingBombTest, TwoBombsGoingOffTogetherAimAtDifferentSlots) {
    const auto first = Jumper(0, 0);
    const auto second = Jumper(3, 0);
    flightFrames = 6;
    StartAndSettle();
    ASSERT_TRUE(Detonate({At(0, 0), At(3, 0)}));
    // Both must be set first, since a null target would also differ from a real one.
    ASSERT_TRUE(first->target() && second->target());
    EXPECT_NE(first->target(), second->target());
}

// The fast mode leaves the flight out, not the strike: the bomb lands on the target the general mode
// would fly to, at once, and frees it.
TEST_F(JumpingBombTest, FastModeStrikesItsTargetWithoutAFlight) {
    const auto jumper = Jumper(0, 0);
    const auto other = PutPiece<NodeBomb>(3, 2, "ColorBomb", ItemColorInfo::None);
    StartAndSettle();
    field->SetSimulation(std::make_shared<FastForwardSimulation>());
    ASSERT_TRUE(Detonate({At(0, 0)}));
    EXPECT_EQ(jumper->target(), At(3, 2));
    EXPECT_FALSE(jumper->IsAlive());
    EXPECT_FALSE(other->IsAlive()) << "the struck colour bomb went off";
    EXPECT_TRUE(emitted.empty()) << "no flight is shown";
    EXPECT_TRUE(SlotRating::CreateOrFind(field->fieldContext)->busySlots.empty());
}

} // namespace
} // namespace MatchTest
