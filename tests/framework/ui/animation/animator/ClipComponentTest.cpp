/*
 * Checks that one clip name is passed to the clip players on an object, whether the caller hands
 * over the object or one of its components. Two recording players stand beside a real animator,
 * and a third on a child shows that the call does not go down the hierarchy.
 */
#include "framework/ui/animation/animator/ClipComponent.h"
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

    // Any component stands for its whole object, so the second player hears "Hide" as well,
    // although the first was passed.
    Korvane::ClipComponent::PlayClip(std::static_pointer_cast<Engine::Component>(first), "Hide");
    // An empty name and a null object or component are ignored; the list checked below has no
    // entry from these three calls.
    Korvane::ClipComponent::PlayClip(object, "");
    Korvane::ClipComponent::PlayClip(std::shared_ptr<Engine::GameObject>(), "Show");
    Korvane::ClipComponent::PlayClip(std::shared_ptr<Engine::Component>(), "Show");
    EXPECT_EQ(second->played, (std::vector<std::string>{"Show", "Hide"}));
    EXPECT_TRUE(animator->IsPlaying("Show")) << "an unknown name leaves the animator alone";
}

} // namespace
