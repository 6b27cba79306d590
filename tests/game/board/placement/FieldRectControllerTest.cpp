/*
 * Checks how a controller swings the interpolating rects of the registered board areas between
 * time 0 and time 1 while holders ask for the second layout. The fixture registers areas as
 * behaviours, adds a controller to a level space and plays frames until the controller rests. The
 * tests then read the controller's own time, the time of each rect and whether the page counts an
 * active animation. Areas are found through the behaviour registry, so they have to be registered
 * before the controller enters the space and unregistered once a test is done with them.
 */
#include "game/board/placement/FieldRectController.h"

#include "tests/game/board/BoardFixture.h"

#include "framework/ui/RectTransformLerp.h"
#include "framework/ui/pages/Page.h"
#include "game/board/placement/UIAreaRect.h"

#include <gtest/gtest.h>

namespace {

using KMatchThree::Core::FieldRectController;
using KMatchThree::Core::UIAreaRect;

/// A level space with board areas that carry interpolating rects, and the controller that swings them.
class FieldRectControllerTest : public BoardTest::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        Korvane::UI::Page::Initialize();
        space = Korvane::Spaces::Space::Create<BoardTest::TestLevelSpace>();
        space->enabled(true);
    }
    void TearDown() override {
        // The loop needs the list, so the areas leave the registry before the lists are emptied.
        for (const auto& area : areas) Korvane::Behaviour::Unregister(area);
        areas.clear();
        rects.clear();
        Korvane::UI::Page::Reset();
        BoardFixture::TearDown();
    }
    void AddArea() {
        const auto object = Engine::GameObject::CreateWithRectTransform("FieldRect");
        rects.push_back(object->AddComponent<Korvane::UI::RectTransformLerp>());
        auto area = std::make_shared<UIAreaRect>();
        area->contextTag({UIAreaRect::behaviourID, false});
        object->AddComponent(area);
        Korvane::Behaviour::Register(area);
        areas.push_back(area);
    }
    std::shared_ptr<FieldRectController> Controller() {
        auto controller = std::make_shared<FieldRectController>();
        space->AddItem(controller);
        return controller;
    }
    /// Frames of 1/60 s until the controller rests; the count, or -1 after two seconds.
    int FramesToRest(const FieldRectController& controller) {
        // A frame is played before the check, so the smallest result is 1, even for a controller
        // that was already at rest.
        for (int frame = 1; frame <= 120; ++frame) {
            Frame();
            if (!controller.IsAnimating()) return frame;
        }
        return -1;
    }

    std::vector<std::shared_ptr<UIAreaRect>> areas;
    std::vector<std::shared_ptr<Korvane::UI::RectTransformLerp>> rects;
};

TEST_F(FieldRectControllerTest, ASwingTakesAThirdOfASecondForAnyNumberOfAreasAndCountsAsAPageAnimation) {
    for (const int count : {1, 2}) {
        AddArea();
        // One area was added just above and the lists are emptied at the end of each round, so the
        // second round runs with exactly two.
        if (count == 2) AddArea();
        const auto controller = Controller();
        EXPECT_LE(FramesToRest(*controller), 2) << "entering the space finds the areas where they belong";
        for (const auto& rect : rects) EXPECT_FLOAT_EQ(rect->Time(), 0) << count;
        // Only the address tells one holder from another; the value of the int plays no part.
        int holder = 0;
        controller->SetMessageState(&holder, true);
        Frame();
        EXPECT_TRUE(Korvane::UI::Page::HasActiveAnimations()) << count;
        // One frame of the swing was already played above, so of the 20 frames in 1/3 s about 19
        // are left to count.
        const int frames = FramesToRest(*controller);
        // 1/3 s of real time at 1/60 s a frame, give or take the frame that ends the page wait.
        EXPECT_GE(frames, 18) << count;
        EXPECT_LE(frames, 21) << count;
        EXPECT_FLOAT_EQ(controller->currentRectTime, 1);
        for (const auto& rect : rects) EXPECT_FLOAT_EQ(rect->Time(), 1) << count;
        EXPECT_FALSE(Korvane::UI::Page::HasActiveAnimations());
        controller->Kill();
        // Without this the next round would start with this round's areas still registered.
        for (const auto& area : areas) Korvane::Behaviour::Unregister(area);
        areas.clear();
        rects.clear();
    }
}

TEST_F(FieldRectControllerTest, TheSecondLayoutStaysWhileAnyHolderRemains) {
    AddArea();
    const auto controller = Controller();
    ASSERT_GT(FramesToRest(*controller), 0);
    int first = 0, second = 0;
    controller->SetMessageState(&first, true);
    ASSERT_GT(FramesToRest(*controller), 0);
    EXPECT_FLOAT_EQ(rects[0]->Time(), 1) << "the first holder moves the areas";
    controller->SetMessageState(&second, true);
    controller->SetMessageState(&first, false);
    controller->SetMessageState(&first, false);
    // 30 frames are half a second, longer than a whole swing, so a return started by mistake would
    // show in the rect's time.
    for (int frame = 0; frame < 30; ++frame) Frame();
    EXPECT_FLOAT_EQ(rects[0]->Time(), 1) << "the second holder keeps them";
    EXPECT_EQ(controller->messages.size(), 1u) << "a holder leaves once";
    controller->SetMessageState(&second, false);
    ASSERT_GT(FramesToRest(*controller), 0);
    EXPECT_FLOAT_EQ(rects[0]->Time(), 0) << "back once the last one left";
}

TEST_F(FieldRectControllerTest, WithoutAreasASwingEndsAfterAFrameAndKeepsItsTime) {
    const auto controller = Controller();
    int holder = 0;
    // The request is accepted although there is no rect to move, so the time stays at 0 instead of
    // reaching 1.
    controller->SetMessageState(&holder, true);
    EXPECT_LE(FramesToRest(*controller), 2);
    EXPECT_FLOAT_EQ(controller->currentRectTime, 0);
}

} // namespace
