/*
 * Checks that a clip starts by itself when its object wakes or when the component is enabled, with
 * the mode, offset and scale read from text fields.
 */
#include "framework/ui/animation/animator/ContentAnimatorAutoplay.h"
#include "engine/scene/FieldValues.h"

#include "tests/framework/ui/animation/AnimationFixture.h"

namespace {

class ContentAnimatorAutoplayTest : public AnimationTesting::AnimationFixture {};

TEST_F(ContentAnimatorAutoplayTest, AutoplayStartsItsClipOnWakingOrOnEveryEnable) {
    for (const auto event :
         {Korvane::ContentAnimatorAutoplay::Event::Awake, Korvane::ContentAnimatorAutoplay::Event::OnEnable}) {
        const auto object = Engine::GameObject::Create();
        // The object stays inactive until the fields are set; otherwise waking could come before
        // the clip name is known.
        object->SetActive(false);
        const auto animator = Animator({{"Idle", false, Slide(1)}}, object);
        const auto autoplay = object->AddComponent<Korvane::ContentAnimatorAutoplay>();
        Engine::FieldValues fields{{"clipName", "Idle"}, {"wrapMode", "2"}, {"timeOffset", "1.5"}, {"timeScale", "3"}};
        fields.Set("eventType", std::to_string(static_cast<int>(event)));
        autoplay->SetFields(fields);
        object->SetActive(true);
        ASSERT_TRUE(animator->IsPlaying("Idle"));
        EXPECT_EQ(animator->state()->mode, Engine::WrapMode::Loop);
        // An offset of 1.5 in a looping one-second clip wraps to 0.5.
        EXPECT_FLOAT_EQ(animator->state()->time, 0.5f);
        EXPECT_FLOAT_EQ(animator->state()->timeScale, 3);
        animator->Stop();
        autoplay->SetEnabled(false);
        autoplay->SetEnabled(true);
        // Enabling again restarts the clip for OnEnable only, since an object wakes just once.
        EXPECT_EQ(animator->IsPlaying(), event == Korvane::ContentAnimatorAutoplay::Event::OnEnable);
    }
}

} // namespace
