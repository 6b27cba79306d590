/*
 * Checks how the board is fitted into a screen area and moved there. Fit works out scale and
 * position from two rectangles and a scale range, and gives no result when there is nothing to
 * fit. Move is a routine the tests step by hand with a fixed time step of 0.25, so every position
 * between start and target can be worked out exactly. While a move runs it marks both the
 * placement and the pages as animating, and a second move on the same placement waits for that
 * mark to clear.
 */
#include "game/board/placement/FieldPlacement.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/ui/pages/Page.h"

#include <gtest/gtest.h>

namespace {

using KMatchThree::Core::FieldPlacement;
using KMatchThree::Core::FieldTransform;
using Korvane::Utilities::FloatRange;
using Easing = Korvane::Utilities::EasingFunctions::Easing;

TEST(FieldPlacementTest, TheBoardFitsTheAreaCentredAndClampedToTheCameraSizeRange) {
    // The scale is the smaller of the width and height ratios, held within the range; the position
    // is the area's centre less the scaled board centre. In the wide row the ratios are 20 / 5 = 4
    // and 10 / 5 = 2, so the scale is 2 and x is 10 - 2.5 * 2 = 5. Clamped up to 3 the board is
    // taller than the area, and y goes negative: 5 - 2.5 * 3 = -2.5.
    const struct {
        const char* name;
        Engine::Rect area;
        Engine::Rect edge;
        FloatRange range;
        float scale;
        Engine::Vector2 position;
    } cases[] = {
        // A wide area: the height ratio wins and the board is centred horizontally.
        {"wide", {0, 0, 20, 10}, {0, 0, 5, 5}, {0.1f, 100}, 2, {5, 0}},
        {"tall", {0, 0, 10, 30}, {0, 0, 5, 5}, {0.1f, 100}, 2, {0, 10}},
        {"off-centre board", {-10, -5, 20, 10}, {2, 2, 4, 4}, {0.1f, 100}, 2.5f, {-10, -10}},
        {"clamped up", {0, 0, 20, 10}, {0, 0, 5, 5}, {3, 100}, 3, {2.5f, -2.5f}},
        {"clamped down", {0, 0, 20, 10}, {0, 0, 5, 5}, {0.1f, 1.5f}, 1.5f, {6.25f, 1.25f}},
    };
    for (const auto& row : cases) {
        const auto placement = FieldPlacement::Fit(row.area, row.edge, row.range);
        ASSERT_TRUE(placement) << row.name;
        EXPECT_FLOAT_EQ(placement->scale, row.scale) << row.name;
        EXPECT_FLOAT_EQ(placement->position.x, row.position.x) << row.name;
        EXPECT_FLOAT_EQ(placement->position.y, row.position.y) << row.name;
        // Centred whatever the clamp: the board's centre lands on the area's centre.
        EXPECT_FLOAT_EQ(placement->position.x + row.edge.center().x * placement->scale, row.area.center().x);
        EXPECT_FLOAT_EQ(placement->position.y + row.edge.center().y * placement->scale, row.area.center().y);
    }
}

TEST(FieldPlacementTest, AnEmptyBoardOrAreaHasNoPlacement) {
    // A board without width gives no ratio to scale by, and an area without width would shrink the
    // board to nothing, so callers must check the result before using it.
    EXPECT_FALSE(FieldPlacement::Fit({0, 0, 10, 10}, {0, 0, 0, 5}, {0.1f, 100}));
    EXPECT_FALSE(FieldPlacement::Fit({0, 0, 0, 10}, {0, 0, 5, 5}, {0.1f, 100}));
}

class FieldMoveTest : public ::testing::Test {
protected:
    void SetUp() override { Korvane::UI::Page::Initialize(); }
    void TearDown() override {
        Korvane::UI::Page::Reset();
        // The page manager's queue runs on the global routine core, which the next test's loop must
        // not inherit.
        Korvane::Coroutines::GlobalCoroutine::Reset();
    }
    std::shared_ptr<Engine::GameObject> root = Engine::GameObject::Create("Root");
};

TEST_F(FieldMoveTest, AMoveEasesToTheTargetAndASecondMoveWaitsForTheFirst) {
    FieldPlacement placement;
    const auto transform = root->transform();
    FieldTransform{{0, 0}, 1}.Apply(*transform);
    auto first = placement.Move(transform, {{10, 0}, 2}, 1.0f, Easing::Linear, [] { return 0.25f; });
    // Both routines exist before either has run. The order of the MoveNext calls below decides
    // which one gets the board.
    auto second = placement.Move(transform, {{0, 20}, 4}, 0.5f, Easing::Linear, [] { return 0.25f; });
    ASSERT_TRUE(first.MoveNext());
    EXPECT_TRUE(placement.animate());
    EXPECT_TRUE(Korvane::UI::Page::IsAnimating()) << "a move counts as a page animation";
    EXPECT_FLOAT_EQ(transform->position().x, 0);
    ASSERT_TRUE(second.MoveNext()) << "the second move waits";
    // The first step showed t = 0; this one adds 0.25 of a one-second move, so x is 10 * 0.25 =
    // 2.5 and the scale goes from 1 towards 2, to 1.25.
    ASSERT_TRUE(first.MoveNext());
    EXPECT_FLOAT_EQ(transform->position().x, 2.5f);
    EXPECT_FLOAT_EQ(transform->localScale().x, 1.25f);
    ASSERT_TRUE(first.MoveNext());
    ASSERT_TRUE(first.MoveNext());
    EXPECT_FLOAT_EQ(transform->position().x, 7.5f);
    EXPECT_FALSE(first.MoveNext()) << "t reached 1: the target is applied exactly";
    EXPECT_FLOAT_EQ(transform->position().x, 10);
    EXPECT_FLOAT_EQ(transform->localScale().x, 2);
    // The scale applies to x and y; z keeps its value of 1.
    EXPECT_FLOAT_EQ(transform->localScale().z, 1);
    EXPECT_FALSE(placement.animate());
    EXPECT_FALSE(Korvane::UI::Page::IsAnimating());

    // A half-second move in steps of 0.25 yields at t = 0 and t = 0.5 and ends at t = 1, which
    // makes two steps. The start must be read when the wait is over, not when Move was called.
    int steps = 0;
    while (second.MoveNext()) ++steps;
    EXPECT_EQ(steps, 2) << "the queued move starts from where the first ended";
    EXPECT_FLOAT_EQ(transform->position().x, 0);
    EXPECT_FLOAT_EQ(transform->position().y, 20);
    EXPECT_FLOAT_EQ(transform->localScale().x, 4);
}

TEST_F(FieldMoveTest, AMoveDroppedHalfWayReleasesTheBoardAndThePages) {
    FieldPlacement placement;
    {
        auto move = placement.Move(root->transform(), {{10, 0}, 2}, 1.0f, Easing::Linear, [] { return 0.25f; });
        // The routine has to be started first, since the animating marks are set in its body.
        move.MoveNext();
        EXPECT_TRUE(placement.animate());
    }
    // The routine was destroyed at its yield and never reached its end, so the marks are released
    // as its frame is torn down. If they stayed set, later moves would wait forever and the pages
    // would count as animating.
    EXPECT_FALSE(placement.animate());
    EXPECT_FALSE(Korvane::UI::Page::IsAnimating());
}

} // namespace
