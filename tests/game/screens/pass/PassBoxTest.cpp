#include "tests/game/screens/pass/PassScreenFixture.h"

#include "framework/ui/buttons/Button.h"

#include <gtest/gtest.h>

namespace ScreensTest {
namespace {

class PassBoxTest : public PassScreenFixture {};

// Without a pass the box is locked with the opening level plus one; a later month's pass started (the clock went
// back) says so instead.
TEST_F(PassBoxTest, WithoutAPassTheBoxIsLocked) {
    SetClock(10, 12);
    box->SetInfo();
    Frames(1);
    EXPECT_TRUE(Shown("PassBox/Lock"));
    EXPECT_EQ(Text("PassBox/Lock/Level"), "Opens at level 11");
    EXPECT_FALSE(Shown("PassBox/Lock/Complete"));
    EXPECT_FALSE(box->button->interactable());
    EXPECT_EQ(Text("PassBox/Gauge/Track/Count"), "0 / 3");

    Data()->lastPassID = 202603;
    box->SetInfo();
    Frames(1);
    EXPECT_TRUE(Shown("PassBox/Lock/Complete"));
    EXPECT_FALSE(Shown("PassBox/Lock/Level"));
}

// A running pass: the track badge, the gauge's numbers, the reward dot; an update fills the gauge to the new stars,
// then runs the lobby's action and forgets the stars that flew.
TEST_F(PassBoxTest, TheBoxShowsTheRunningPassAndAnimatesNewStars) {
    PassAt(2, 1, 2, 1);
    box->SetInfo();
    EXPECT_FALSE(Shown("PassBox/Lock"));
    EXPECT_TRUE(Shown("PassBox/Free"));
    EXPECT_FALSE(Shown("PassBox/Premium"));
    EXPECT_TRUE(box->button->interactable());
    EXPECT_EQ(Text("PassBox/Gauge/Star/Index"), "3");
    EXPECT_EQ(Text("PassBox/Gauge/Track/Count"), "1 / 4");
    EXPECT_TRUE(Shown("PassBox/Dot")) << "two tiers reached, none claimed";

    Data()->GetPassStar(4);
    ASSERT_EQ(Data()->getStartCount, 4);
    bool arrived = false;
    box->UpdateInfo([&arrived] { arrived = true; });
    EXPECT_FALSE(arrived);
    ASSERT_TRUE(FramesUntil([&arrived] { return arrived; }, 600));
    EXPECT_EQ(Data()->getStartCount, 0);
    EXPECT_EQ(Text("PassBox/Gauge/Star/Index"), "4");
    EXPECT_EQ(Text("PassBox/Gauge/Track/Count"), "1 / 4");

    Data()->AddGetReward(true, 0);
    Data()->AddGetReward(true, 1);
    Data()->AddGetReward(true, 2);
    box->SetInfo();
    EXPECT_FALSE(Shown("PassBox/Dot"));

    Press("PassBox");
    Frames(5);
    EXPECT_TRUE(page->isActiveAndEnabled()) << "the box opens the pass page";
}

// The gauge at 30 tiers is full on the last tier.
TEST_F(PassBoxTest, EveryTierReachedShowsAFullLastGauge) {
    PassAt(30, Data()->GetNeedCount(29), 30);
    box->SetInfo();
    EXPECT_EQ(Text("PassBox/Gauge/Star/Index"), "30");
    const std::string need = std::to_string(Data()->GetNeedCount(29));
    EXPECT_EQ(Text("PassBox/Gauge/Track/Count"), need + " / " + need);
    EXPECT_FLOAT_EQ(box->passGauge->Width(), box->passGauge->gWidth);
}

} // namespace
} // namespace ScreensTest
