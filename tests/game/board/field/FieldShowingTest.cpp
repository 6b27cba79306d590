/*
 * Places a built board inside screen areas and follows it through showing, hiding, resizing and
 * moving. The field takes the first active area, scales the board to fit and centres it there, and
 * while shown it listens for changes of that area. A test changes an area's rectangle and then
 * calls the area's Update(), which tells the field. The routines run on the main loop, so the
 * tests step frames and read the position and scale of the board's root. With no area at all, the
 * camera view takes the area's place.
 */
#include "game/board/field/Field.h"

#include "tests/game/board/FieldFixture.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "framework/core/behaviours/Behaviour.h"
#include "framework/core/routines/CoroutineExtensions.h"
#include "framework/ui/pages/Page.h"
#include "game/board/placement/UIAreaRect.h"

#include <gtest/gtest.h>

namespace {

using KMatchThree::Core::UIAreaRect;

// A built 3 x 3 board (bounds 2.1 x 2.1 board units) and screen areas made by the test.
class FieldShowingTest : public FieldTest::FieldFixture {
protected:
    // The base fixture comes first because the build needs its space and catalogue. Pages are
    // initialised because the slide is reported as a page animation.
    void SetUp() override {
        FieldFixture::SetUp();
        Korvane::UI::Page::Initialize();
        Build(Grid(3, 3));
    }
    void TearDown() override {
        // Areas are registered globally, so each one is taken out again, or a later test could
        // find it.
        for (const auto& area : areas) Korvane::Behaviour::Unregister(area);
        Korvane::UI::Page::Reset();
        FieldFixture::TearDown();
    }

    /// An area "FieldRect" centred at the point, of that world size.
    std::shared_ptr<UIAreaRect> Area(Engine::Vector2 centre, Engine::Vector2 size, float minScale = 0.1f,
                                     float maxScale = 100) {
        const auto object = Engine::GameObject::CreateWithRectTransform("FieldRect");
        const auto rect = std::static_pointer_cast<Engine::RectTransform>(object->transform());
        rect->SetAnchoredPosition(centre);
        rect->SetSizeDelta(size);
        auto area = std::make_shared<UIAreaRect>();
        area->contextTag({UIAreaRect::behaviourID, false});
        // The range limits the scale the board may take in this area. The wide default leaves the
        // fitted scale as it is.
        area->camSizeRange = Korvane::Utilities::FloatRange(minScale, maxScale);
        object->AddComponent(area);
        Korvane::Behaviour::Register(area);
        areas.push_back(area);
        return area;
    }
    static void Resize(const std::shared_ptr<UIAreaRect>& area, Engine::Vector2 size) {
        // Changes the rectangle only; the field learns of it when the area's Update() runs.
        std::static_pointer_cast<Engine::RectTransform>(area->gameObject()->transform())->SetSizeDelta(size);
    }
    Engine::Vector3 RootPosition() const { return field->root->position(); }
    float RootScale() const { return field->root->localScale().x; }
    /// Runs the field's routine on the main loop, stepping frames until it ends (at most the limit).
    int RunToEnd(Korvane::Enumerator routine, int limit = 600) {
        const auto running = Korvane::Coroutines::CoroutineExtensions::Run(std::move(routine));
        int frames = 0;
        // The limit ends the loop even if the routine never does, so callers have to check the
        // result or the frame count.
        while (running && !running->IsComplete() && frames < limit) {
            Frame();
            ++frames;
        }
        return frames;
    }

    std::vector<std::shared_ptr<UIAreaRect>> areas;
};

TEST_F(FieldShowingTest, ThePlacementFitsTheFirstActiveAreaOrTheOneGiven) {
    EXPECT_FALSE(field->GetTransform()) << "no areas before the board is shown";
    const auto hidden = Area({100, 0}, {50, 50});
    hidden->gameObject()->SetActive(false);
    const auto wide = Area({1, 2}, {8.4f, 4.2f});
    const auto small = Area({0, 0}, {1.05f, 1.05f}, 1.0f, 100);
    // The hidden area comes first in the list to show that it is skipped. The wide one offers 8.4
    // / 2.1 = 4 across and 4.2 / 2.1 = 2 up, and the smaller ratio is taken so the whole board
    // fits.
    field->uiAreaRects = std::vector{hidden, wide, small};

    const auto fitted = field->GetTransform();
    ASSERT_TRUE(fitted);
    EXPECT_FLOAT_EQ(fitted->scale, 2) << "the height ratio of the wide area wins";
    // The root is the board's lower left corner, so it lies half the scaled board from the area's
    // centre: 1 - 2.1 = -1.1.
    EXPECT_FLOAT_EQ(fitted->position.x, 1 - 1.05f * 2) << "centred in the area";
    EXPECT_FLOAT_EQ(fitted->position.y, 2 - 1.05f * 2);
    const auto clamped = field->GetTransform(small);
    ASSERT_TRUE(clamped);
    EXPECT_FLOAT_EQ(clamped->scale, 1) << "0.5 is raised to the area's least scale";
    EXPECT_FLOAT_EQ(clamped->position.x, -1.05f);
    EXPECT_EQ(field->GetTransform(hidden)->scale, fitted->scale) << "an inactive area given falls back";
}

TEST_F(FieldShowingTest, ShowingWaitsForAnAreaSlidesInFromTheRightAndThenFollowsTheArea) {
    const auto area = Area({0, 0}, {4.2f, 4.2f});
    area->gameObject()->SetActive(false);
    const auto showing = Korvane::Coroutines::CoroutineExtensions::Run(field->Showing());
    for (int frame = 0; frame < 10; ++frame) Frame();
    EXPECT_FALSE(showing->IsComplete()) << "no active area yet: the board waits";
    EXPECT_FLOAT_EQ(RootScale(), 0) << "and stays invisible";

    area->gameObject()->SetActive(true);
    Frame();
    // The resting place is 0 - 1.05 * 2 = -2.1, so the slide starts at 7.9, already at its final
    // scale.
    EXPECT_FLOAT_EQ(RootPosition().x, -2.1f + 10) << "it starts 10 units to the right";
    EXPECT_FLOAT_EQ(RootScale(), 2);
    EXPECT_TRUE(field->animate());
    EXPECT_TRUE(Korvane::UI::Page::IsAnimating()) << "the slide counts as a page animation";
    for (int frame = 0; frame < 40 && field->animate(); ++frame) Frame();
    EXPECT_FALSE(field->animate());
    EXPECT_FLOAT_EQ(RootPosition().x, -2.1f);
    EXPECT_FLOAT_EQ(RootPosition().y, -2.1f);
    // The slide may end before the routine does, so the routine gets some more frames to finish.
    for (int frame = 0; frame < 30 && !showing->IsComplete(); ++frame) Frame();
    EXPECT_TRUE(showing->IsComplete());

    Resize(area, {2.1f, 2.1f});
    area->Update();
    EXPECT_FLOAT_EQ(RootScale(), 1) << "a changed area moves the board at once";
    EXPECT_FLOAT_EQ(RootPosition().x, -1.05f);
}

TEST_F(FieldShowingTest, HidingLeavesTheAreasAndSlidesOutToTheLeft) {
    const auto area = Area({0, 0}, {4.2f, 4.2f});
    RunToEnd(field->Showing());
    ASSERT_FLOAT_EQ(RootScale(), 2);
    EXPECT_EQ(area->onChanged.Count(), 1u) << "the field is the area's one listener";

    const int frames = RunToEnd(field->Hiding());
    // The board leaves from its resting place at -2.1 and ends 10 units to the left, at -12.1.
    EXPECT_FLOAT_EQ(RootPosition().x, -2.1f - 10);
    EXPECT_GE(frames, 30) << "half a second of space time";
    EXPECT_FALSE(field->uiAreaRects);
    EXPECT_TRUE(area->onChanged.Empty());
    Resize(area, {2.1f, 2.1f});
    area->Update();
    EXPECT_FLOAT_EQ(RootScale(), 2) << "a hidden board no longer follows the area";
}

TEST_F(FieldShowingTest, ASmoothRefreshMovesToTheNewPlacementOverOneSecond) {
    const auto area = Area({0, 0}, {4.2f, 4.2f});
    RunToEnd(field->Showing());
    field->RectClear();
    // The list is put back by hand after RectClear(), so the refresh has an area to fit. It then
    // takes the scale from 2 to 1, in about 60 frames for the one second.
    field->uiAreaRects = std::vector{area};
    Resize(area, {2.1f, 2.1f});
    const int frames = RunToEnd(field->RefreshPositionSmooth());
    EXPECT_NEAR(frames, 60, 2);
    EXPECT_FLOAT_EQ(RootScale(), 1);
    EXPECT_FLOAT_EQ(RootPosition().x, -1.05f);
}

TEST_F(FieldShowingTest, AnAreaChangeDuringAMoveWaitsForIt) {
    const auto area = Area({0, 0}, {4.2f, 4.2f});
    RunToEnd(field->Showing());
    // The move aims at scale 3, which neither the old area (2) nor the resized one (1) would give,
    // so reaching it proves that the change did not disturb the move.
    const auto move = Korvane::Coroutines::CoroutineExtensions::Run(
        field->Move({{5, 5}, 3}, 1.0f, Korvane::Utilities::EasingFunctions::Easing::Linear));
    Frame();
    Resize(area, {2.1f, 2.1f});
    area->Update();
    EXPECT_NE(RootScale(), 1) << "the running move keeps the board";
    for (int frame = 0; frame < 80 && !move->IsComplete(); ++frame) Frame();
    EXPECT_FLOAT_EQ(RootScale(), 3);
    // Once the move is over, the same notification takes effect and fits the board to the resized
    // area.
    field->OnUIRectChanged();
    EXPECT_FLOAT_EQ(RootScale(), 1);
}

TEST_F(FieldShowingTest, WithoutAnyAreaTheBoardFillsTheCameraViewInsteadOfWaitingForEver) {
    const int frames = RunToEnd(field->Showing());
    EXPECT_LT(frames, 100) << "the board showed";
    // The board is 2.1 across, so it shrinks to about 0.952 to fit the two units. Half of its
    // scaled width is then 1, which puts the corner at -1.
    EXPECT_FLOAT_EQ(RootScale(), 2 / 2.1f) << "no camera: the view is two units across";
    EXPECT_FLOAT_EQ(RootPosition().x, -1);
}

} // namespace
