/*
 * Tests a rotation that moves in jumps of 30 degrees instead of smoothly, and keeps ticking while
 * the game is paused.
 */
#include "framework/ui/animation/components/StepRotationAnimator.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/values/KRandom.h"
#include "framework/ui/animation/components/LockScale.h"
#include "framework/ui/animation/components/MaterialAnimator.h"
#include "framework/ui/animation/components/RandomRotation.h"
#include "framework/ui/animation/components/SetSortingLayer.h"
#include "framework/ui/animation/components/StepRotationAnimator.h"

#include "tests/framework/ui/animation/AnimationFixture.h"

#include <cmath>
#include <map>

namespace {

using Engine::Vector3;

class StepRotationAnimatorTest : public AnimationTesting::AnimationFixture {
protected:
    static float ZDegrees(const Engine::Transform& transform) { return transform.localEulerAngles().z; }
};

TEST_F(StepRotationAnimatorTest, StepRotationTicksByUnscaledTimeAlsoWhilePaused) {
    const auto object = Engine::GameObject::Create();
    const auto stepper = object->AddComponent<Korvane::StepRotationAnimator>();
    // Two ticks per second, so one every 0.5 s or every second frame below.
    stepper->frequency = 2;
    Engine::Time::SetTimeScale(0);
    std::vector<float> angles;
    for (int frame = 0; frame < 8; ++frame) {
        Frame(0.25f);
        // Reading the angle back from a rotation leaves small float errors; rounding allows the
        // exact comparison.
        angles.push_back(std::round(ZDegrees(*object->transform())));
    }
    // The first tick falls in the first frame; eight frames cover 2 s and so hold four ticks.
    EXPECT_EQ(angles, (std::vector<float>{30, 30, 60, 60, 90, 90, 120, 120}));
}

} // namespace
