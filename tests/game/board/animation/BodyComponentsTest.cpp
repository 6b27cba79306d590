/*
 * Checks three helpers that work on a game object: an overlay that fades a sprite out and in, a
 * saved copy of a transform, and a component that switches a pair of icons. The overlay tests call
 * the overlay, step frames by hand and read the outcome from the SpriteRenderer on the same
 * object. The transform and icon tests read their values right after the call, with no frame in
 * between.
 */
#include "game/board/animation/ContentOverlay.h"

#include "tests/game/board/BoardFixture.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "framework/core/extensions/ExtensionsEngine.h"
#include "game/board/animation/SetActiveIcon.h"
#include "game/board/animation/TransformData.h"

#include <gtest/gtest.h>

namespace {

using namespace KMatchThree::Core;

class BodyComponentsTest : public BoardTest::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        object = Engine::GameObject::Create("Overlay");
        renderer = object->AddComponent<Engine::SpriteRenderer>();
        overlay = object->AddComponent<ContentOverlay>();
        Frame();
    }
    static std::shared_ptr<Engine::Sprite> NewSprite() {
        return Engine::Sprite::Create(std::make_shared<Engine::Texture>(4, 4));
    }
    // Steps frames of a quarter second until the fade ends (at most 20).
    int FadeFrames() {
        // The cap keeps a fade that never ends from hanging the run; the checks after it fail
        // instead.
        int frames = 0;
        while (overlay->IsChanging() && frames < 20) {
            Frame(0.25f);
            ++frames;
        }
        return frames;
    }

    std::shared_ptr<Engine::GameObject> object;
    std::shared_ptr<Engine::SpriteRenderer> renderer;
    std::shared_ptr<ContentOverlay> overlay;
};

TEST_F(BodyComponentsTest, AnOverlayCrossFadesOutTheShownSpriteThenInTheNewOne) {
    const auto first = NewSprite();
    overlay->SetOverlay(first);
    FadeFrames();
    EXPECT_EQ(renderer->sprite(), first);
    // An overlay at full strength has alpha 0.5, not 1.
    EXPECT_FLOAT_EQ(renderer->color().a, 0.5f);

    const auto second = NewSprite();
    overlay->SetOverlay(second);
    Frame(0.25f);
    EXPECT_EQ(renderer->sprite(), first) << "the shown sprite fades out first";
    // One frame of 0.25 s takes 0.25 off the alpha of 0.5, so the old sprite needs two such frames
    // to vanish.
    EXPECT_FLOAT_EQ(renderer->color().a, 0.25f);
    FadeFrames();
    EXPECT_EQ(renderer->sprite(), second);
    EXPECT_FLOAT_EQ(renderer->color().a, 0.5f);

    overlay->SetOverlay(second);
    // Even a repeated request keeps IsChanging() true for one frame.
    EXPECT_EQ(FadeFrames(), 1) << "the sprite already shown changes nothing";
    EXPECT_FLOAT_EQ(renderer->color().a, 0.5f);

    overlay->SetOverlay(nullptr);
    FadeFrames();
    EXPECT_EQ(renderer->sprite(), nullptr);
    EXPECT_FLOAT_EQ(renderer->color().a, 0);
}

TEST_F(BodyComponentsTest, EnablingShowsTheWantedSpriteAtOnceAndDisablingForgetsIt) {
    const auto sprite = NewSprite();
    overlay->SetOverlay(sprite);
    // No frame has run since SetOverlay(), so the change is still pending here and has to be
    // dropped, not paused.
    object->SetActive(false);
    EXPECT_FALSE(overlay->IsChanging());
    EXPECT_EQ(overlay->sprite(), nullptr);
    EXPECT_EQ(renderer->sprite(), nullptr);
    EXPECT_FLOAT_EQ(renderer->color().a, 0);
    // A sprite asked for while the object is inactive is kept, then shown on enabling without a
    // fade or a frame.
    overlay->SetOverlay(sprite);
    object->SetActive(true);
    EXPECT_FALSE(overlay->IsChanging());
    EXPECT_EQ(renderer->sprite(), sprite);
    EXPECT_FLOAT_EQ(renderer->color().a, 0.5f);
}

TEST_F(BodyComponentsTest, ATransformIsSavedAndPutBack) {
    const auto transform = object->transform();
    transform->SetLocalPosition({1, 2, 3});
    transform->SetLocalScale({2, 2, 1});
    const TransformData saved(transform.get());
    // Overwrites both values, so the checks below pass only if ApplyTo() restores them.
    transform->SetLocalPosition({});
    transform->SetLocalScale({1, 1, 1});
    saved.ApplyTo(*transform);
    EXPECT_EQ(transform->localPosition(), (Engine::Vector3{1, 2, 3}));
    EXPECT_EQ(transform->localScale(), (Engine::Vector3{2, 2, 1}));
    // Without a transform the data falls back to neutral values: scale one and no rotation.
    const TransformData none(nullptr);
    EXPECT_EQ(none.LocalScale, (Engine::Vector3{1, 1, 1}));
    EXPECT_EQ(none.LocalRotation, Engine::Quaternion::identity());
}

TEST_F(BodyComponentsTest, IconPairsUnderAParentSwitchTogetherEvenWhenInactive) {
    Engine::TemplateObject body;
    body.name = "Block";
    for (const char* name : {"Lock", "Open"}) {
        Engine::TemplateObject child;
        child.name = name;
        body.children.push_back(child);
    }
    body.components.push_back({"KMatchThree.Core.SetActiveIcon", {{"goActive", "Lock"}, {"goDeActive", "Open"}}});
    Engine::TemplateObject parent;
    parent.name = "Parent";
    // Must come before the push_back, which copies body into the parent.
    body.active = false;
    parent.children.push_back(body);
    const auto made = Engine::Templates::Instantiate(parent);
    SetActiveIcon::SetActive(made, true);
    const auto lock = Korvane::Extensions::ExtensionsEngine::GetChildByName(*made->transform(), "Lock");
    const auto open = Korvane::Extensions::ExtensionsEngine::GetChildByName(*made->transform(), "Open");
    ASSERT_TRUE(lock && open);
    // activeSelf() is the icon's own flag, so it can be true under the inactive body.
    EXPECT_TRUE(lock->gameObject()->activeSelf());
    EXPECT_FALSE(open->gameObject()->activeSelf());
    SetActiveIcon::SetActive(made, false);
    EXPECT_FALSE(lock->gameObject()->activeSelf());
    EXPECT_TRUE(open->gameObject()->activeSelf());
}

} // namespace
