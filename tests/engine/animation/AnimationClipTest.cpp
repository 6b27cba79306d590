/*
 * Samples animation clips onto small object trees and checks what reaches the transforms,
 * renderers and a recording component. Curves are addressed by a slash-separated child path, empty
 * for the root, plus a property name. A clip is applied either directly with SampleAnimation or
 * through a binding, which is built from a finished clip and a root and can then be sampled
 * repeatedly. The clip registry, its loader, the texture folder and the log echo are shared by the
 * whole process, so what a test changes there has to be put back.
 */
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationClipBinding.h"
#include "engine/animation/AnimationClips.h"
#include "engine/animation/IAnimatable.h"
#include "engine/platform/Debug.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"

#include "tests/engine/SceneFixture.h"

#include <filesystem>
#include <map>
#include <string>

namespace {

using Engine::AnimationClip;
using Engine::AnimationCurve;
using Engine::GameObject;
using Engine::KeyInterpolation;

// Both keys interpolate linearly, so expected values are plain proportions: Line(0, 10) sampled at
// 0.5 gives 5, and Line(1, 3) gives 2.
AnimationCurve Line(float from, float to, float length = 1) {
    return AnimationCurve({{0, from, 0, 0, KeyInterpolation::Linear}, {length, to, 0, 0, KeyInterpolation::Linear}});
}

/// Records what a clip offers it, as a toolkit graphic would receive it.
class Graphic : public Engine::Component, public Engine::IAnimatable {
public:
    std::map<std::string, float> numbers;
    std::string sprite;
    int applied = 0;
    // Returning false refuses the property, and a refused value leaves no entry in the map.
    bool SetAnimatedFloat(std::string_view property, float value) override {
        if (property == "unknown") return false;
        numbers[std::string(property)] = value;
        return true;
    }
    bool SetAnimatedSprite(std::string_view, const std::string& name) override {
        sprite = name;
        return true;
    }
    // Counts passes, not properties: a sample that delivers several values is expected to raise it
    // by one.
    void OnDidApplyAnimationProperties() override { ++applied; }
};

// Starts and ends each test with an empty clip registry and no loader, around the scene reset of
// the base fixture.
class AnimationClipTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Engine::AnimationClips::Clear();
        Engine::AnimationClips::SetLoader(nullptr);
    }
    void TearDown() override {
        Engine::AnimationClips::Clear();
        // A loader may capture a test's locals by reference, and those are gone by now, so it must
        // not outlive the test.
        Engine::AnimationClips::SetLoader(nullptr);
        SceneFixture::TearDown();
    }
};

TEST_F(AnimationClipTest, SamplingWritesTransformColourAndActiveOfTheRootAndNamedChildren) {
    const auto root = GameObject::Create("Root");
    const auto sprite = root->AddComponent<Engine::SpriteRenderer>();
    const auto child = GameObject::Create("Child");
    child->transform()->SetParent(root->transform());
    const auto grandchild = GameObject::Create("Label");
    grandchild->transform()->SetParent(child->transform());
    const auto text = grandchild->AddComponent<Engine::TextRenderer>();
    const auto mesh = grandchild->AddComponent<Engine::MeshRenderer>();
    // Three different values, so a curve on x alone that disturbed y would show up.
    root->transform()->SetLocalPosition({5, 6, 7});

    AnimationClip clip;
    clip.SetLength(1);
    clip.AddCurve("", "position.x", Line(0, 10));
    clip.AddCurve("", "scale.y", Line(1, 3));
    clip.AddCurve("", "rotation.z", Line(0, 90));
    clip.AddCurve("", "color.g", Line(1, 0));
    clip.AddCurve("Child/Label", "alpha", Line(1, 0));
    // The first key holds its value until the next one, so the child is still active at 0.5 and
    // turns inactive from 0.75, which the sample at 0.8 sees.
    clip.AddCurve("Child", "active", AnimationCurve({{0, 1, 0, 0, KeyInterpolation::Constant}, {0.75f, 0}}));
    // No object has this path; the curve must not stop the others from being applied.
    clip.AddCurve("Missing", "position.y", Line(0, 1));

    clip.SampleAnimation(*root, 0.5f);
    const auto transform = root->transform();
    EXPECT_FLOAT_EQ(transform->localPosition().x, 5);
    EXPECT_FLOAT_EQ(transform->localPosition().y, 6) << "other channels are kept";
    EXPECT_FLOAT_EQ(transform->localScale().y, 2);
    EXPECT_FLOAT_EQ(transform->localScale().x, 1);
    EXPECT_NEAR(transform->localEulerAngles().z, 45, 1e-3);
    EXPECT_FLOAT_EQ(sprite->color().g, 0.5f);
    EXPECT_FLOAT_EQ(sprite->color().r, 1);
    EXPECT_FLOAT_EQ(text->color().a, 0.5f);
    // One alpha curve reaches both the text and the mesh renderer on the same object.
    EXPECT_FLOAT_EQ(mesh->color().a, 0.5f);
    EXPECT_TRUE(child->activeSelf());

    clip.SampleAnimation(*root, 0.8f);
    EXPECT_FALSE(child->activeSelf());
    clip.SampleAnimation(*root, 7);
    EXPECT_FLOAT_EQ(transform->localPosition().x, 10) << "times are clamped into the length";
}

TEST_F(AnimationClipTest, AnimatableComponentsReceiveTheirPropertiesColourAlphaAndSprite) {
    const auto root = GameObject::Create("Root");
    const auto graphic = root->AddComponent<Graphic>();
    const auto texture = Engine::Texture::White();
    AnimationClip clip;
    clip.SetLength(1);
    clip.AddCurve("", "fill", Line(0, 1));
    clip.AddCurve("", "color.r", Line(1, 0));
    clip.AddCurve("", "alpha", Line(0, 1));
    clip.AddCurve("", "unknown", Line(0, 1));
    // The keys are given latest first on purpose: the sample at 0.25 must still find "First", the
    // key at time 0.
    clip.AddSpriteCurve("", {{0.5f, "Second"}, {0, "First"}});

    Engine::AnimationClipBinding binding(std::make_shared<AnimationClip>(clip), root);
    binding.Sample(0.25f);
    EXPECT_FLOAT_EQ(graphic->numbers["fill"], 0.25f);
    EXPECT_FLOAT_EQ(graphic->numbers["color.r"], 0.75f);
    EXPECT_FLOAT_EQ(graphic->numbers["alpha"], 0.25f);
    EXPECT_EQ(graphic->sprite, "First");
    EXPECT_EQ(graphic->applied, 1);
    // Exactly on a key's time the new sprite already counts.
    binding.Sample(0.5f);
    EXPECT_EQ(graphic->sprite, "Second");
    EXPECT_EQ(graphic->applied, 2);
}

TEST_F(AnimationClipTest, SpriteCurvesSwapTheRenderersSpriteKeepingItsPlacement) {
    const auto folder = std::filesystem::path(KMT_BINARY_DIR) / "test-data" / "clip-textures";
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(Engine::Texture::SavePNG((folder / "Dot.png").string(), 1, 1, {Engine::Color32{255, 0, 0, 255}}));
    Engine::Texture::SetFolder(folder.string());
    Engine::LogCapture log;
    // The missing texture below logs an expected error; the capture checks it, so it need not
    // clutter the test output.
    Engine::Debug::SetEchoToStandardError(false);
    const auto root = GameObject::Create("Root");
    const auto renderer = root->AddComponent<Engine::SpriteRenderer>();
    // The pivot and pixels per unit set here must carry over to the sprite that the clip swaps in.
    renderer->SetSprite(Engine::Sprite::Create(Engine::Texture::White(), Engine::Vector2{0, 1}, 50));
    AnimationClip clip;
    clip.SetLength(1);
    clip.AddSpriteCurve("", {{0, "Dot"}, {0.5f, "NoSuchTexture"}});
    Engine::AnimationClipBinding binding(std::make_shared<AnimationClip>(clip), root);
    binding.Sample(0.1f);
    ASSERT_TRUE(renderer->sprite());
    EXPECT_EQ(renderer->sprite()->name(), "Dot");
    EXPECT_EQ(renderer->sprite()->pivot(), (Engine::Vector2{0, 1}));
    EXPECT_EQ(renderer->sprite()->pixelsPerUnit(), 50);
    // Kept to compare by identity: the failed lookup must leave this very sprite in place, not an
    // equal copy.
    const auto shown = renderer->sprite();
    binding.Sample(0.9f);
    EXPECT_EQ(renderer->sprite(), shown) << "a sprite that cannot be found leaves the one shown";
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "NoSuchTexture"));
    Engine::Texture::SetFolder({});
    Engine::Debug::SetEchoToStandardError(true);
}

TEST_F(AnimationClipTest, BindingSkipsObjectsDestroyedAfterIt) {
    const auto root = GameObject::Create("Root");
    const auto child = GameObject::Create("Child");
    child->transform()->SetParent(root->transform());
    AnimationClip clip;
    clip.SetLength(1);
    clip.AddCurve("Child", "position.x", Line(0, 1));
    clip.AddCurve("", "position.y", Line(0, 1));
    Engine::AnimationClipBinding binding(std::make_shared<AnimationClip>(clip), root);
    // The binding already exists when the child goes, so its curve has lost its target while the
    // root's must still be written.
    GameObject::DestroyImmediate(child);
    binding.Sample(1);
    EXPECT_FLOAT_EQ(root->transform()->localPosition().y, 1);
}

TEST_F(AnimationClipTest, EventsStayInTimeOrderAndTheRegistryAsksItsLoaderOncePerName) {
    AnimationClip clip;
    // "b" and "c" share the time 0.5 and must keep the order they were added in, while "a", added
    // between them, moves to the front.
    for (const auto& [time, name] : {std::pair{0.5f, "b"}, std::pair{0.1f, "a"}, std::pair{0.5f, "c"}}) {
        Engine::AnimationEvent event;
        event.time = time;
        event.functionName = name;
        clip.AddEvent(event);
    }
    ASSERT_EQ(clip.events().size(), 3u);
    EXPECT_EQ(clip.events()[0].functionName, "a");
    EXPECT_EQ(clip.events()[1].functionName, "b");
    EXPECT_EQ(clip.events()[2].functionName, "c");

    int asked = 0;
    Engine::AnimationClips::SetLoader([&](std::string_view name) -> std::shared_ptr<const AnimationClip> {
        ++asked;
        if (name != "Known") return nullptr;
        auto made = std::make_shared<AnimationClip>();
        made->SetName(std::string(name));
        return made;
    });
    EXPECT_TRUE(Engine::AnimationClips::Find("Known"));
    EXPECT_TRUE(Engine::AnimationClips::Find("Known"));
    EXPECT_FALSE(Engine::AnimationClips::Find("Unknown"));
    EXPECT_FALSE(Engine::AnimationClips::Find("Unknown"));
    // Four lookups of two names ask twice, so a null answer is remembered just like a found clip.
    EXPECT_EQ(asked, 2);
    // The name that was not found is remembered but not listed.
    EXPECT_EQ(Engine::AnimationClips::Names(), std::vector<std::string>{"Known"});
}

} // namespace
