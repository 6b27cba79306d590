/*
 * Checks a component that poses its object from a clip at a settable time. Time runs from 0 to 1
 * over the whole clip, RealTime gives the same position in seconds, and setting either one moves
 * the object.
 */
#include "framework/ui/animation/animator/AnimationSampler.h"

#include "tests/framework/ui/animation/AnimationFixture.h"

namespace {

class AnimationSamplerTest : public AnimationTesting::AnimationFixture {};

TEST_F(AnimationSamplerTest, TheSamplerPosesAtItsTimeNeverQuiteAtTheEnd) {
    const auto object = Engine::GameObject::Create();
    const auto sampler = object->AddComponent<Korvane::AnimationSampler>();
    sampler->clip(Slide(2));
    EXPECT_EQ(sampler->Length(), 2);
    sampler->Time(0.5f);
    EXPECT_FLOAT_EQ(object->transform()->localPosition().x, 5);
    sampler->Time(1.5f);
    EXPECT_EQ(sampler->Time(), 1);
    // Time is clamped to 1, while the pose is taken just before the end: 9.999 instead of 10.
    EXPECT_FLOAT_EQ(object->transform()->localPosition().x, 9.999f);
    sampler->RealTime(0.5f);
    // Half a second of a two-second clip is 0.5 / 2 = 0.25.
    EXPECT_FLOAT_EQ(sampler->Time(), 0.25f);
    EXPECT_FLOAT_EQ(sampler->RealTime(), 0.5f);
    sampler->Zero();
    EXPECT_EQ(object->transform()->localPosition().x, 0);

    // A clip that animates the sampler's time drives its pose.
    const auto driver = std::make_shared<Engine::AnimationClip>();
    driver->SetLength(1);
    driver->AddCurve("", "time",
                     Engine::AnimationCurve({{0, 0, 0, 0, Engine::KeyInterpolation::Linear},
                                             {1, 1, 0, 0, Engine::KeyInterpolation::Linear}}));
    // The empty path binds the curve to the object itself. At 0.75 s it writes 0.75 into the
    // sampler, whose pose follows to 7.5 without a further call.
    driver->SampleAnimation(*object, 0.75f);
    EXPECT_FLOAT_EQ(sampler->Time(), 0.75f);
    EXPECT_FLOAT_EQ(object->transform()->localPosition().x, 7.5f);
}

} // namespace
