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
        bomb->jumpingEffectName = "Jump";
        return bomb;
    }
};

TEST_F(JumpingBombTest, FliesToTheOnlyOtherPowerUpAndSetsItOff) {
    const auto jumper = Jumper(0, 0);
    const auto other = PutPiece<NodeBomb>(3, 2, "ColorBomb", ItemColorInfo::None);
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
    ASSERT_TRUE(first->target() && second->target());
    EXPECT_NE(first->target(), second->target());
}

TEST_F(JumpingBombTest, FastModeStrikesNothing) {
    const auto jumper = Jumper(0, 0);
    StartAndSettle();
    std::vector<std::shared_ptr<SlotContent>> others;
    for (const auto& [coordinate, slot] : registry->all)
        if (slot->currentContent && slot->currentContent != jumper) others.push_back(slot->currentContent);
    field->SetSimulation(std::make_shared<FastForwardSimulation>());
    ASSERT_TRUE(Detonate({At(0, 0)}));
    EXPECT_EQ(jumper->target(), nullptr);
    EXPECT_FALSE(jumper->IsAlive());
    EXPECT_TRUE(emitted.empty());
    EXPECT_EQ(field->fieldContext->Get<SlotRating>(), nullptr) << "no target was ever chosen";
    EXPECT_EQ(Alive(others), others) << "nothing but the bomb itself was destroyed";
}

} // namespace
} // namespace MatchTest
