/*
 * Tests the two locks that keep a child's world scale and rotation constant while its parent
 * changes. The child gets both locks while the parent is still neutral, then the parent is scaled
 * and turned with one frame after each change.
 */
#include "framework/ui/animation/components/LockScale.h"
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

class LockScaleTest : public AnimationTesting::AnimationFixture {
protected:
    static float ZDegrees(const Engine::Transform& transform) { return transform.localEulerAngles().z; }
};

TEST_F(LockScaleTest, LocksHoldTheWorldScaleAndRotationUnderAMovingParent) {
    const auto parent = Engine::GameObject::Create("Parent");
    const auto child = Engine::GameObject::Create("Child");
    child->transform()->SetParent(parent->transform());
    // Added before the parent is scaled, so the scale to hold is one.
    child->AddComponent<Korvane::LockScale>();
    child->AddComponent<Korvane::LockRotation>();
    parent->transform()->SetLocalScale({2, 4, 1});
    Frame();
    EXPECT_NEAR(child->transform()->lossyScale().x, 1, 1e-5);
    EXPECT_NEAR(child->transform()->lossyScale().y, 1, 1e-5);
    // The lock works by rewriting the local scale: the parent's 4 is cancelled by 1 / 4 = 0.25.
    EXPECT_NEAR(child->transform()->localScale().y, 0.25f, 1e-6);
    parent->transform()->SetLocalEulerAngles({0, 0, 30});
    Frame();
    // z = 0 and w = 1 is the identity quaternion, so the parent's 30 degrees are fully undone.
    EXPECT_NEAR(child->transform()->rotation().z, 0, 1e-6);
    EXPECT_NEAR(child->transform()->rotation().w, 1, 1e-6);
}

} // namespace
