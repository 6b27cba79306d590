/*
 * Tests the animator that turns, moves and fades an object by velocities and sine waves around the
 * state it captured. One test leaves all waves off and checks that only the clock moves; the other
 * switches on three and compares them with values worked out by hand.
 */
#include "framework/ui/animation/components/LinearAnimator.h"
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

class LinearAnimatorTest : public AnimationTesting::AnimationFixture {
protected:
    static float ZDegrees(const Engine::Transform& transform) { return transform.localEulerAngles().z; }
};

TEST_F(LinearAnimatorTest, LinearAnimatorWithEveryWaveOffAdvancesItsTimeOnly) {
    const auto object = Engine::GameObject::Create();
    object->transform()->SetLocalPosition({1, 2, 3});
    const auto animator = object->AddComponent<Korvane::LinearAnimator>();
    // With local time the animator counts from its own zero, so four frames of 0.25 s give exactly
    // 1.
    animator->localTime = true;
    for (int frame = 0; frame < 4; ++frame) Frame(0.25f);
    EXPECT_FLOAT_EQ(animator->_time, 1);
    EXPECT_EQ(object->transform()->localPosition(), (Vector3{1, 2, 3}));
    EXPECT_EQ(object->transform()->localScale(), Vector3::one());
}

TEST_F(LinearAnimatorTest, LinearAnimatorTurnsAtItsVelocityAndWavesAroundTheCapturedPlacement) {
    const auto object = Engine::GameObject::Create();
    // Position, rotation and alpha are set before the animator is added, since they are the base
    // that its waves are measured from.
    object->transform()->SetLocalPosition({4, 0, 0});
    object->transform()->SetLocalEulerAngles({0, 0, 10});
    const auto sprite = object->AddComponent<Engine::SpriteRenderer>();
    sprite->SetColor({1, 1, 1, 0.5f});
    const auto animator = object->AddComponent<Korvane::LinearAnimator>();
    animator->localTime = true;
    animator->rotZ = true;
    animator->rotZvelocity = 90;
    animator->posX = true;
    animator->posXampl = 2;
    // The frequency is an angle in radians per second: pi x 0.5 s = pi / 2, where the sine peaks
    // at 1.
    animator->posXfreq = 3.14159265f;
    animator->alpha = true;
    animator->alphaAmpl = 0.25f;
    animator->alphaFreq = 3.14159265f;
    Frame(0.25f);
    Frame(0.25f);
    EXPECT_NEAR(ZDegrees(*object->transform()), 55, 1e-3) << "10 captured + 90 degrees per second for 0.5 s";
    EXPECT_NEAR(object->transform()->localPosition().x, 6, 1e-5) << "offset 4 + sin(pi / 2) x 2";
    // 0.5 captured + sin(pi / 2) x 0.25 = 0.75.
    EXPECT_NEAR(sprite->color().a, 0.75f, 1e-5);
}

} // namespace
