#include "framework/ui/animation/animator/ClipComponent.h"
#include "engine/scene/FieldValues.h"
#include "framework/ui/animation/animator/AnimationSampler.h"
#include "framework/ui/animation/animator/ContentAnimatorAutoplay.h"
#include "framework/ui/animation/animator/IClipComponent.h"

#include "tests/framework/ui/animation/AnimationFixture.h"

#include <string>
#include <vector>

namespace {

/// A second clip player beside the animator, as the content sound is.
class Player : public Engine::Component, public Korvane::IClipComponent {
public:
    std::vector<std::string> played;
    void Play(const std::string& name) override { played.push_back(name); }
};

class ClipComponentTest : public AnimationTesting::AnimationFixture {};

TEST_F(ClipComponentTest, OneNameReachesEveryClipPlayerOfTheObjectOnly) {
    const auto animator = Animator({{"Show", false, Slide()}});
    const auto object = animator->gameObject();
    const auto first = object->AddComponent<Player>();
    const auto second = object->AddComponent<Player>();
    const auto child = Engine::GameObject::Create("Child");
    child->transform()->SetParent(object->transform());
    const auto below = child->AddComponent<Player>();

    Korvane::ClipComponent::PlayClip(object, "Show");
    EXPECT_TRUE(animator->IsPlaying("Show"));
    EXPECT_EQ(first->played, std::vector<std::string>{"Show"});
    EXPECT_EQ(second->played, std::vector<std::string>{"Show"});
    EXPECT_TRUE(below->played.empty());

    Korvane::ClipComponent::PlayClip(std::static_pointer_cast<Engine::Component>(first), "Hide");
    Korvane::ClipComponent::PlayClip(object, "");
    Korvane::ClipComponent::PlayClip(std::shared_ptr<Engine::GameObject>(), "Show");
    Korvane::ClipComponent::PlayClip(std::shared_ptr<Engine::Component>(), "Show");
    EXPECT_EQ(second->played, (std::vector<std::string>{"Show", "Hide"}));
    EXPECT_TRUE(animator->IsPlaying("Show")) << "an unknown name leaves the animator alone";
}

TEST_F(ClipComponentTest, AutoplayStartsItsClipOnWakingOrOnEveryEnable) {
    for (const auto event :
         {Korvane::ContentAnimatorAutoplay::Event::Awake, Korvane::ContentAnimatorAutoplay::Event::OnEnable}) {
        const auto object = Engine::GameObject::Create();
        object->SetActive(false);
        const auto animator = Animator({{"Idle", false, Slide(1)}}, object);
        const auto autoplay = object->AddComponent<Korvane::ContentAnimatorAutoplay>();
        Engine::FieldValues fields{{"clipName", "Idle"}, {"wrapMode", "2"}, {"timeOffset", "1.5"}, {"timeScale", "3"}};
        fields.Set("eventType", std::to_string(static_cast<int>(event)));
        autoplay->SetFields(fields);
        object->SetActive(true);
        ASSERT_TRUE(animator->IsPlaying("Idle"));
        EXPECT_EQ(animator->state()->mode, Engine::WrapMode::Loop);
        EXPECT_FLOAT_EQ(animator->state()->time, 0.5f);
        EXPECT_FLOAT_EQ(animator->state()->timeScale, 3);
        animator->Stop();
        autoplay->SetEnabled(false);
        autoplay->SetEnabled(true);
        EXPECT_EQ(animator->IsPlaying(), event == Korvane::ContentAnimatorAutoplay::Event::OnEnable);
    }
}

TEST_F(ClipComponentTest, TheSamplerPosesAtItsTimeNeverQuiteAtTheEnd) {
    const auto object = Engine::GameObject::Create();
    const auto sampler = object->AddComponent<Korvane::AnimationSampler>();
    sampler->clip(Slide(2));
    EXPECT_EQ(sampler->Length(), 2);
    sampler->Time(0.5f);
    EXPECT_FLOAT_EQ(object->transform()->localPosition().x, 5);
    sampler->Time(1.5f);
    EXPECT_EQ(sampler->Time(), 1);
    EXPECT_FLOAT_EQ(object->transform()->localPosition().x, 9.999f);
    sampler->RealTime(0.5f);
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
    driver->SampleAnimation(*object, 0.75f);
    EXPECT_FLOAT_EQ(sampler->Time(), 0.75f);
    EXPECT_FLOAT_EQ(object->transform()->localPosition().x, 7.5f);
}

} // namespace
