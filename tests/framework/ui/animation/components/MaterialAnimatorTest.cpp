/*
 * Tests the component that scrolls a texture by adding speed times frame time to two named float
 * properties of a sibling. A small stand-alone carrier plays the material, so no renderer is
 * needed, and an object without a carrier shows the fallback.
 */
#include "framework/ui/animation/components/MaterialAnimator.h"
#include "engine/animation/IAnimatable.h"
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

class MaterialAnimatorTest : public AnimationTesting::AnimationFixture {
protected:
    static float ZDegrees(const Engine::Transform& transform) { return transform.localEulerAngles().z; }
};

/// A material carrier: it knows its main texture's offset.
class Scrolled : public Engine::Component, public Engine::IAnimatable {
public:
    // x starts at 0.5, so the test can tell adding to the offset from overwriting it.
    std::map<std::string, float> offsets{{"_MainTex.offset.x", 0.5f}, {"_MainTex.offset.y", 0}};
    // Looks the name up with find, so an unknown property is refused with false and never added to
    // the map; the getter answers such a name with an empty optional.
    bool SetAnimatedFloat(std::string_view property, float value) override {
        const auto found = offsets.find(std::string(property));
        if (found == offsets.end()) return false;
        found->second = value;
        return true;
    }
    std::optional<float> GetAnimatedFloat(std::string_view property) const override {
        const auto found = offsets.find(std::string(property));
        return found == offsets.end() ? std::nullopt : std::optional<float>(found->second);
    }
};

TEST_F(MaterialAnimatorTest, MaterialAnimatorScrollsItsMaterialOrSwitchesOffWithoutOne) {
    const auto object = Engine::GameObject::Create();
    const auto material = object->AddComponent<Scrolled>();
    // The carrier has to be there first: without one, the animator switches itself off.
    const auto scroller = object->AddComponent<Korvane::MaterialAnimator>();
    scroller->offsetSpeed = {1, 2};
    // With the time scale at zero the offsets still move, so scrolling runs on unscaled time: x is
    // 0.5 + 1 x 0.25 = 0.75 and y is 0 + 2 x 0.25 = 0.5.
    Engine::Time::SetTimeScale(0);
    Frame(0.25f);
    EXPECT_FLOAT_EQ(material->offsets["_MainTex.offset.x"], 0.75f);
    EXPECT_FLOAT_EQ(material->offsets["_MainTex.offset.y"], 0.5f);

    const auto bare = Engine::GameObject::Create()->AddComponent<Korvane::MaterialAnimator>();
    // Already off here, before any frame has run.
    EXPECT_FALSE(bare->enabled());
}

} // namespace
