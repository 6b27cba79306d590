/*
 * Plays clips on an object's animation player and reads the result from the object's transform.
 * The test clip moves x in a straight line, so the position after some frames tells exactly which
 * clip time was sampled. One path goes through the clip registry and automatic play, the other
 * through clips added by hand, explicit play and sampling outside a frame.
 */
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClips.h"
#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"

#include "tests/engine/SceneFixture.h"

namespace {

using Engine::AnimationCurve;
using Engine::KeyInterpolation;

// In its single second x runs linearly from 0 to 8, so x is eight times the clip time. The tests
// find the moved value on the player's own object, which the empty path addresses.
std::shared_ptr<Engine::AnimationClip> Slide(std::string name, Engine::WrapMode mode) {
    auto clip = std::make_shared<Engine::AnimationClip>();
    clip->SetName(std::move(name));
    clip->SetLength(1);
    clip->SetWrapMode(mode);
    clip->AddCurve("", "position.x",
                   AnimationCurve({{0, 0, 0, 0, KeyInterpolation::Linear}, {1, 8, 0, 0, KeyInterpolation::Linear}}));
    return clip;
}

class AnimationTest : public SceneFixture {
protected:
    void TearDown() override {
        // The registry is static, so a clip left in it would still be there for the next test.
        Engine::AnimationClips::Clear();
        SceneFixture::TearDown();
    }
    static void Frame(float seconds) { Engine::PlayerLoop::RunFrame(seconds); }
};

TEST_F(AnimationTest, PlaysItsDefaultClipByFrameTimeAndStopsAtTheEndOfAClipPlayedOnce) {
    // The "clip" field below holds only a name, so the clip has to be registered before the fields
    // are set.
    Engine::AnimationClips::Register("Slide", Slide("Slide", Engine::WrapMode::Once));
    const auto object = Engine::GameObject::Create();
    const auto player = object->AddComponent<Engine::Animation>();
    player->SetFields(Engine::FieldValues{{"clip", "Slide"}});
    ASSERT_TRUE(player->clip());
    // No call to Play is needed; a quarter of a second gives 8 * 0.25 = 2.
    Frame(0.25f);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_FLOAT_EQ(object->transform()->localPosition().x, 2);
    Frame(0.25f);
    Frame(0.25f);
    Frame(0.25f);
    EXPECT_FLOAT_EQ(object->transform()->localPosition().x, 8);
    EXPECT_FALSE(player->isPlaying());
}

TEST_F(AnimationTest, LoopsAndSamplesStatesOnRequest) {
    const auto object = Engine::GameObject::Create();
    const auto player = object->AddComponent<Engine::Animation>();
    // Keeps the player still until the test starts a state itself.
    player->SetFields(Engine::FieldValues{{"playAutomatically", "0"}});
    player->AddClip(Slide("Loop", Engine::WrapMode::Loop), "Loop");
    EXPECT_FALSE(player->Play("Unknown"));
    ASSERT_TRUE(player->Play("Loop"));
    // The frames add up to 1.25 seconds, which wraps to 0.25 and x = 2. The thirds are not exact
    // in a float, hence the tolerance.
    Frame(0.25f);
    Frame(1.0f / 3.0f);
    Frame(1.0f / 3.0f);
    Frame(1.0f / 3.0f);
    EXPECT_NEAR(object->transform()->localPosition().x, 2, 1e-4) << "a quarter past the first cycle";
    EXPECT_TRUE(player->isPlaying());

    player->Stop();
    Engine::AnimationState* state = player->GetState("Loop");
    ASSERT_TRUE(state);
    // The state is enabled by hand after Stop, so that Sample poses the object at half the clip, 8
    // * 0.5 = 4, without running a frame.
    state->enabled = true;
    state->SetNormalizedTime(0.5f);
    player->Sample();
    EXPECT_FLOAT_EQ(object->transform()->localPosition().x, 4);
}

} // namespace
