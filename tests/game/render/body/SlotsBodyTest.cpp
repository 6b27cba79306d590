#include "game/render/body/SlotsBody.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "framework/core/assets/Reserve.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "game/render/background/SlotRenderer.h"

#include "tests/framework/ui/animation/AnimationFixture.h"

namespace {

using KMatchThree::Core::SlotContentBody;
using KMatchThree::Core::SlotRenderer;
using KMatchThree::Core::SlotsBody;
using Korvane::ContentAnimator;
using Korvane::Enumerator;
using Korvane::Utilities::int2;

/// A board body as the body template makes it: a background mesh and a slot sprite with its clips
/// below an object with its own clips. Body clips last half a second, slot clips a quarter.
class SlotsBodyTest : public AnimationTesting::AnimationFixture {
protected:
    std::shared_ptr<SlotsBody> body;
    std::shared_ptr<ContentAnimator> bodyAnimator;

    void SetUp() override {
        AnimationFixture::SetUp();
        Korvane::Reserve::RemoveAll();
    }
    void TearDown() override {
        Korvane::Reserve::RemoveAll();
        AnimationFixture::TearDown();
    }

    void Make(bool slotClips = true, bool bodyClips = true) {
        const auto object = Engine::GameObject::Create("Board");
        if (bodyClips) bodyAnimator = Animator({{"Show", false, Slide(0.5f)}, {"Hide", false, Slide(0.5f)}}, object);
        body = object->AddComponent<SlotsBody>();
        const auto background = Engine::GameObject::Create("Background");
        background->transform()->SetParent(object->transform(), false);
        body->slotRenderer = background->AddComponent<SlotRenderer>();
        const auto slot = Engine::GameObject::Create("Slot");
        slot->transform()->SetParent(object->transform(), false);
        body->slotBackground = slot->AddComponent<Engine::SpriteRenderer>();
        if (slotClips) Animator({{"Show", false, Slide(0.25f)}, {"Hide", false, Slide(0.25f)}}, slot);
        body->Initialize();
    }
    static std::vector<int2> Coordinates(const std::shared_ptr<SlotsBody>& of) { return of->slotRenderer->GetSlots(); }
    static int Active(const std::shared_ptr<SlotsBody>& of) {
        int count = 0;
        for (const auto& sprite : of->slots()) count += sprite->gameObject()->activeSelf();
        return count;
    }
    using Routine = std::shared_ptr<Korvane::Coroutines::CoroutineCore::Routine>;
    /// Starts the routine on the global core, which takes its first step at once.
    static Routine Start(Enumerator logic) { return Korvane::Coroutines::GlobalCoroutine::Run(std::move(logic)); }
    /// Steps frames until the routine has ended; the number of frames it took.
    static int Finish(const Routine& routine, int limit = 100) {
        int frames = 0;
        while (!routine->IsComplete() && frames < limit) {
            Frame();
            ++frames;
        }
        return frames;
    }
    static int Run(Enumerator logic) { return Finish(Start(std::move(logic))); }
};

TEST_F(SlotsBodyTest, SlotSpritesAreChequeredAtSlotCentresAndReused) {
    Make();
    EXPECT_TRUE(body->animateSlots());
    body->Rebuild({{0, 0}, {1, 0}, {0, 1}});
    ASSERT_EQ(body->slots().size(), 3u);
    EXPECT_EQ(body->slots()[0], body->slotBackground);
    const Engine::Vector3 expected[] = {{0.35f, 0.35f, 0}, {1.05f, 0.35f, 0}, {0.35f, 1.05f, 0}};
    const Engine::Color colours[] = {body->evenSlotColor, body->oddSlotColor, body->oddSlotColor};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto transform = body->slots()[i]->transform();
        EXPECT_NEAR(transform->localPosition().x, expected[i].x, 1e-6f);
        EXPECT_NEAR(transform->localPosition().y, expected[i].y, 1e-6f);
        EXPECT_EQ(body->slots()[i]->color(), colours[i]);
        // Copies sit beside the template, named after it, with the template's clips.
        EXPECT_EQ(transform->parent(), body->transform());
        EXPECT_TRUE(body->slots()[i]->GetComponent<ContentAnimator>()->HasClip("Show"));
    }
    EXPECT_EQ(body->slots()[2]->gameObject()->name(), "Slot_2");
    EXPECT_EQ(Coordinates(body), (std::vector<int2>{{0, 0}, {1, 0}, {0, 1}}));
    EXPECT_EQ(body->slotRenderer->builder()->vertices.size(), 4u * (3 + 8) + 6 * 7);

    // Fewer slots leave the rest switched off; more take them back before making new ones.
    const auto third = body->slots()[2];
    body->Rebuild({{5, 5}});
    EXPECT_EQ(Active(body), 1);
    body->Rebuild({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    EXPECT_EQ(body->slots().size(), 4u);
    EXPECT_EQ(body->slots()[2], third);
    EXPECT_EQ(Active(body), 4);
    EXPECT_EQ(third->color(), body->evenSlotColor);
}

TEST_F(SlotsBodyTest, AShowPlaysTheBodyThenTheSlotsAndAppliesOnlyTheLatestRedrawAtItsEnd) {
    Make();
    body->Rebuild({{0, 0}});
    const auto show = Start(body->Show());
    EXPECT_TRUE(body->animate());
    EXPECT_TRUE(bodyAnimator->IsPlaying("Show"));
    EXPECT_FALSE(body->slots()[0]->GetComponent<ContentAnimator>()->IsPlaying());
    body->Rebuild({{0, 0}, {1, 0}});
    body->Rebuild({{4, 4}, {5, 4}, {6, 4}});
    EXPECT_EQ(Coordinates(body), (std::vector<int2>{{0, 0}}));
    EXPECT_EQ(body->slots().size(), 1u);
    // A second show or hide meanwhile is ignored, not queued.
    EXPECT_TRUE(Start(body->Hide())->IsComplete());
    EXPECT_TRUE(Start(body->Show())->IsComplete());
    // Half a second of body clip at an eighth a frame, then the slots' quarter second.
    int frames = 0;
    bool slotsSeen = false;
    while (!show->IsComplete() && frames < 100) {
        Frame();
        ++frames;
        if (body->slots()[0]->GetComponent<ContentAnimator>()->IsPlaying("Show")) {
            slotsSeen = true;
            EXPECT_FALSE(bodyAnimator->IsPlaying());
        }
    }
    EXPECT_TRUE(slotsSeen);
    EXPECT_GE(frames, 6);
    EXPECT_LE(frames, 8);
    EXPECT_FALSE(body->animate());
    EXPECT_FALSE(body->rebuildRequest());
    EXPECT_EQ(Coordinates(body), (std::vector<int2>{{4, 4}, {5, 4}, {6, 4}}));
    EXPECT_EQ(Active(body), 3);
}

TEST_F(SlotsBodyTest, AHideKeepsARedrawForTheNextShowAndIgnoresAShowMeanwhile) {
    Make();
    body->Rebuild({{0, 0}, {1, 0}});
    const auto hide = Start(body->Hide());
    // Slots first, then the body.
    EXPECT_TRUE(body->slots()[1]->GetComponent<ContentAnimator>()->IsPlaying("Hide"));
    EXPECT_FALSE(bodyAnimator->IsPlaying());
    EXPECT_TRUE(Start(body->Show())->IsComplete());
    body->Rebuild({{2, 2}});
    Finish(hide);
    EXPECT_FALSE(body->animate());
    EXPECT_FALSE(bodyAnimator->IsPlaying());
    ASSERT_TRUE(body->rebuildRequest());
    EXPECT_EQ(Coordinates(body), (std::vector<int2>{{0, 0}, {1, 0}}));
    Run(body->Show());
    EXPECT_EQ(Coordinates(body), (std::vector<int2>{{2, 2}}));
}

TEST_F(SlotsBodyTest, WithoutSlotClipsOnlyTheBodyAnimatesAndWithoutAnyClipsAShowEndsAtOnce) {
    Make(false);
    EXPECT_FALSE(body->animateSlots());
    body->Rebuild({{0, 0}});
    // Half a second at an eighth a frame; the routine sees the clip's end in the frame after.
    EXPECT_EQ(Run(body->Show()), 5);
    Make(false, false);
    body->Rebuild({{0, 0}});
    EXPECT_EQ(Run(body->Show()), 0);
    EXPECT_FALSE(body->animate());
}

TEST_F(SlotsBodyTest, ABodyPutBackInThePoolWhileItAnimatesStartsTheNextBoardAfresh) {
    Make();
    body->Rebuild({{0, 0}, {1, 0}});
    const auto show = Start(body->Show());
    body->Rebuild({{7, 7}});
    Korvane::Reserve::Put(body);
    EXPECT_FALSE(body->animate());
    EXPECT_FALSE(body->rebuildRequest());
    EXPECT_FALSE(bodyAnimator->IsPlaying());
    EXPECT_TRUE(Coordinates(body).empty());
    EXPECT_EQ(Active(body), 0);
    // The routine of the earlier board, still stepped by its core, ends without touching the body.
    Finish(show);
    EXPECT_TRUE(Coordinates(body).empty());

    // Taken back for the next level: redraws apply at once and a show runs again.
    const auto again = Korvane::Reserve::Take<SlotsBody>([](const auto&) { return true; });
    ASSERT_EQ(again, body);
    body->Rebuild({{1, 1}});
    EXPECT_EQ(Coordinates(body), (std::vector<int2>{{1, 1}}));
    const auto next = Start(body->Show());
    EXPECT_TRUE(body->animate());
    Finish(next);
    EXPECT_FALSE(body->animate());
    // A hide works after it, too.
    EXPECT_GT(Run(body->Hide()), 0);
}

TEST_F(SlotsBodyTest, MissingPartsAreSkipped) {
    const auto bare = Engine::GameObject::Create("Bare")->AddComponent<SlotsBody>();
    bare->Initialize();
    bare->Rebuild({{0, 0}});
    EXPECT_TRUE(bare->slots().empty());
    EXPECT_EQ(Run(bare->Show()), 0);
    EXPECT_EQ(Run(bare->Hide()), 0);
    bare->Rollout();
}

TEST_F(SlotsBodyTest, AContentBodyTakenFromThePoolStartsInItsSpawnPose) {
    auto awake = Slide(1);
    const auto object = Engine::GameObject::Create("Chip");
    const auto animator = Animator({{"Awake", true, awake}, {"Blink", false, Slide(1)}}, object);
    const auto content = object->AddComponent<SlotContentBody>();
    animator->Play("Blink");
    Frame();
    Frame();
    content->Rollout();
    // "Awake" is played reversed: its start pose is the end of its curve.
    EXPECT_FLOAT_EQ(X(animator), 10);
    Frame();
    EXPECT_FLOAT_EQ(X(animator), 10);
}

} // namespace
