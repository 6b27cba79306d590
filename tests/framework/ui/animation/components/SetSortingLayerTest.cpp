/*
 * Tests that a component configured through text fields moves its sibling renderer into a named
 * sorting layer with a given order.
 */
#include "framework/ui/animation/components/SetSortingLayer.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FieldValues.h"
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

class SetSortingLayerTest : public AnimationTesting::AnimationFixture {
protected:
    static float ZDegrees(const Engine::Transform& transform) { return transform.localEulerAngles().z; }
};

TEST_F(SetSortingLayerTest, SetSortingLayerPutsTheRendererIntoItsLayerAtStart) {
    // The layer table is static, so it starts clean here and is cleared again at the end. The
    // checks are EXPECT, which do not leave the test, so a failed one still reaches that last
    // reset.
    Engine::SortingLayer::Reset();
    const int front = Engine::SortingLayer::Add("Front");
    const auto object = Engine::GameObject::Create();
    const auto sprite = object->AddComponent<Engine::SpriteRenderer>();
    // Created by hand so that the fields are in place before the component joins the object.
    const auto setter = std::make_shared<Korvane::SetSortingLayer>();
    Engine::FieldValues fields;
    fields.Set("layer", "Front");
    fields.Set("order", "12");
    setter->SetFields(fields);
    object->AddComponent(setter);
    // The fields take effect when the component starts, so a frame has to pass before the renderer
    // is checked.
    Frame();
    EXPECT_EQ(sprite->sortingLayerID(), front);
    EXPECT_EQ(sprite->sortingOrder(), 12);
    Engine::SortingLayer::Reset();
}

} // namespace
