/*
 * Tests a component that spins its object about a randomly drawn axis. The speed and axis are read
 * right after it is added, the turn is measured after two frames, and a second draw must give
 * another axis.
 */
#include "framework/ui/animation/components/RandomRotation.h"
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

class RandomRotationTest : public AnimationTesting::AnimationFixture {
protected:
    static float ZDegrees(const Engine::Transform& transform) { return transform.localEulerAngles().z; }
};

TEST_F(RandomRotationTest, RandomRotationSpinsAtTheDrawnSpeedAboutANewAxisEachTime) {
    Korvane::Utilities::KRandom::display()->last(7);
    const auto object = Engine::GameObject::Create();
    const auto spinner = object->AddComponent<Korvane::RandomRotation>();
    EXPECT_EQ(spinner->speed, 90);
    const Vector3 first = spinner->asix;
    // The axis has unit length, whatever was drawn.
    EXPECT_NEAR(first.magnitude(), 1, 1e-5);
    Frame(0.25f);
    Frame(0.25f);
    const Engine::Quaternion turned = object->transform()->rotation();
    // For a unit quaternion w is the cosine of half the angle. The absolute value is taken because
    // q and -q are the same rotation, and min keeps a rounding error above 1 from making acos
    // return NaN.
    const float angle = 2 * std::acos(std::min(1.0f, std::fabs(turned.w))) * 57.29578f;
    // 90 degrees per second x 0.5 s.
    EXPECT_NEAR(angle, 45, 1e-2);
    spinner->Randomize();
    EXPECT_EQ(spinner->speed, 90);
    EXPECT_NE(spinner->asix, first);
}

} // namespace
