/*
 * Checks that the EffectList which woke last is the shared instance, and that destroying it leaves
 * none.
 */
#include "framework/ui/animation/components/EffectList.h"

#include "tests/framework/ui/animation/AnimationFixture.h"

namespace {

class EffectListTest : public AnimationTesting::AnimationFixture {};

TEST_F(EffectListTest, TheLastListToWakeIsTheInstanceUntilItIsDestroyed) {
    EXPECT_FALSE(Korvane::EffectList::Instance());
    const auto first = Engine::GameObject::Create()->AddComponent<Korvane::EffectList>();
    const auto second = Engine::GameObject::Create()->AddComponent<Korvane::EffectList>();
    second->effectList.push_back(Engine::GameObject::Create("Spark"));
    EXPECT_EQ(Korvane::EffectList::Instance(), second);
    EXPECT_EQ(Korvane::EffectList::Instance()->GetEffectList().front()->name(), "Spark");
    // The first list is still alive here, yet it does not take the place back; the instance is
    // empty at once, without a frame in between.
    Engine::GameObject::DestroyImmediate(second->gameObject());
    EXPECT_FALSE(Korvane::EffectList::Instance());
}

} // namespace
