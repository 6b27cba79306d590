/*
 * Tests a value that travels between 0 and 1 at a given speed and hands each step to a callback.
 * The fixture records these calls, and the tests compare the record after a number of frames. A
 * time of -1 means that the tween has no position, either because it never started or because
 * Break was called.
 */
#include "framework/ui/animation/tween/Tween.h"

#include "tests/framework/ui/animation/AnimationFixture.h"

#include <memory>
#include <vector>

namespace {

using Korvane::Animations::Tween;

class TweenTest : public AnimationTesting::AnimationFixture {
protected:
    std::vector<float> seen;
    // The callback captures the fixture and writes into its member, so the tween must make no
    // calls after the test has ended.
    std::shared_ptr<Tween> Make(float speed) {
        return std::make_shared<Tween>([this](float value) { seen.push_back(value); }, speed);
    }
};

TEST_F(TweenTest, GoingToTheEndRisesFromZeroToExactlyOneAndThenRests) {
    const auto tween = Make(2);
    EXPECT_EQ(tween->GetTime(), -1);
    tween->GoToEnd();
    // Each frame moves the value by 2 x 0.125 = 0.25. Six frames are more than the way needs, so a
    // call repeated at the end would show up.
    for (int frame = 0; frame < 6; ++frame) Frame(0.125f);
    EXPECT_EQ(seen, (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1}))
        << "the first step runs in the call, by the frame time that stands then";
    EXPECT_EQ(tween->GetTime(), 1);
    // Already at 1, so asking again makes no call.
    tween->GoToEnd();
    Frame(0.125f);
    EXPECT_EQ(seen.size(), 5u);
}

TEST_F(TweenTest, GoingBackStartsFromOneAndGoToStartsOppositeItsTarget) {
    // Leaves 0.25 s as the standing frame time, which a first step taken inside the call uses. At
    // speed 4 that is a step of 1, the whole way.
    Frame(0.25f);
    const auto back = Make(4);
    back->GoToEnd();
    back->GoToStart();
    seen.clear();
    Frame(0.25f);
    EXPECT_EQ(seen, std::vector<float>{0});

    const auto fresh = Make(1);
    fresh->GoTo(0.25f);
    EXPECT_EQ(fresh->GetTime(), 0.5f) << "from 1 - target, one 0.25 s step in";
}

TEST_F(TweenTest, SetTimeClampsAndCallsAtOnceAndBreakForgetsAndStops) {
    const auto tween = Make(1);
    tween->GoToEnd();
    seen.clear();
    // 1.5 is clamped to 1 and delivered within the call.
    tween->SetTime(1.5f);
    EXPECT_EQ(seen, std::vector<float>{1});
    Frame(0.125f);
    EXPECT_EQ(seen, std::vector<float>{1}) << "the running routine ends at its next step";

    tween->GoToStart();
    Frame(0.125f);
    const std::size_t calls = seen.size();
    tween->Break();
    EXPECT_EQ(tween->GetTime(), -1);
    Frame(0.125f);
    EXPECT_EQ(seen.size(), calls);
}

// Nothing could move the value otherwise, and whatever waits on the tween would wait for ever.
TEST_F(TweenTest, ATweenThatCannotMoveArrivesAtOnce) {
    // With a speed of zero or below, the target is delivered once inside the call, and the
    // following frame adds nothing.
    for (const float speed : {0.0f, -1.0f}) {
        seen.clear();
        const auto tween = Make(speed);
        tween->GoToEnd();
        EXPECT_EQ(seen, std::vector<float>{1}) << speed;
        tween->GoToStart();
        Frame(0.125f);
        EXPECT_EQ(seen, (std::vector<float>{1, 0})) << speed;
    }
}

} // namespace
