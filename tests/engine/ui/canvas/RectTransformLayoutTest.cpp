/*
 * Checks the arithmetic that turns anchors, pivot, position and size into a rectangle, and the
 * scale of the root canvas. A table covers the anchor combinations against a 200 by 100 parent;
 * the other tests cover edge offsets with the change counter, and the scale factor for different
 * screen sizes. Canvas sizes are read after CanvasUpdate::PerformUpdate, which applies new
 * settings to the layout.
 */
#include "tests/engine/ui/UIFixture.h"

namespace {

using namespace Engine;

class RectTransformLayoutTest : public UIFixture {};

// One placement and its expected result. Each size is the anchor span plus sizeDelta: stretched
// across 200 with a delta of -20 gives 180.
struct AnchorCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    // Position and size relative to the pivot. A pivot of (0.25, 0.75) in a 40 by 20 element puts
    // the minimum at (-10, -15), which is (90, 35) on screen when the pivot sits at (100, 50).
    Rect expectedLocal;
    Vector2 expectedWorldMin;
};

// The parent spans 200 x 100 with its centre at (100, 50) on screen.
const AnchorCase anchorCases[] = {
    {"centred point anchors", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 20}, {-20, -10, 40, 20}, {80, 40}},
    {"bottom-left corner, pivot at its corner", {0, 0}, {0, 0}, {0, 0}, {10, 5}, {40, 20}, {0, 0, 40, 20}, {10, 5}},
    {"top-right corner, pivot top-right", {1, 1}, {1, 1}, {1, 1}, {-10, -5}, {40, 20}, {-40, -20, 40, 20}, {150, 75}},
    {"stretched over the parent", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-100, -50, 200, 100}, {0, 0}},
    {"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {-90, -45, 180, 90}, {10, 5}},
    {"stretched across, pinned to the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30}, {-100, -30, 200, 30}, {0, 70}},
    {"offset pivot moves the rectangle",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.25f, 0.75f},
     {0, 0},
     {40, 20},
     {-10, -15, 40, 20},
     {90, 35}},
};

TEST_F(RectTransformLayoutTest, AnchorsAndPivotsGiveTheRectangle) {
    for (const AnchorCase& entry : anchorCases) {
        SCOPED_TRACE(entry.name);
        const auto element = Element("Element");
        const auto rect = Rect(element);
        rect->SetAnchorMin(entry.anchorMin);
        rect->SetAnchorMax(entry.anchorMax);
        rect->SetPivot(entry.pivot);
        rect->SetAnchoredPosition(entry.anchoredPosition);
        rect->SetSizeDelta(entry.sizeDelta);
        EXPECT_EQ(rect->rect(), entry.expectedLocal);
        // Corner 0 is the bottom-left one; corner 2, used further down, is the top-right one.
        const auto corners = rect->GetWorldCorners();
        EXPECT_NEAR(corners[0].x, entry.expectedWorldMin.x, 1e-3f);
        EXPECT_NEAR(corners[0].y, entry.expectedWorldMin.y, 1e-3f);
        GameObject::DestroyImmediate(element);
    }
}

TEST_F(RectTransformLayoutTest, OffsetsMoveEdgesAndCountChanges) {
    const auto element = Element("Element");
    const auto rect = Rect(element);
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    const std::uint64_t before = RectTransform::changeCount();
    rect->SetOffsetMin({10, 20});
    rect->SetOffsetMax({-30, -5});
    EXPECT_GT(RectTransform::changeCount(), before);
    // The width is 200 - 10 - 30 = 160 and the height 100 - 20 - 5 = 75. An offsetMax that points
    // inwards is negative.
    EXPECT_EQ(rect->rect().size(), (Vector2{160, 75}));
    EXPECT_EQ(rect->offsetMin(), (Vector2{10, 20}));
    EXPECT_EQ(rect->offsetMax(), (Vector2{-30, -5}));
    const std::uint64_t settled = RectTransform::changeCount();
    rect->SetOffsetMin({10, 20});
    EXPECT_EQ(RectTransform::changeCount(), settled) << "setting the same value is no change";
}

TEST_F(RectTransformLayoutTest, RootCanvasFollowsTheScreenAndItsReferenceResolution) {
    EXPECT_EQ(Rect(canvasObject)->rect().size(), (Vector2{200, 100}));
    canvas->SetReferenceResolution({100, 100});
    canvas->SetMatchWidthOrHeight(0);
    CanvasUpdate::PerformUpdate();
    // The 200 by 100 screen is 2 times the reference width and 1 times its height. A match of 0
    // takes the width's ratio, 1 takes the height's, and the canvas size is the screen size
    // divided by the factor.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2);
    EXPECT_EQ(Rect(canvasObject)->rect().size(), (Vector2{100, 50}));
    canvas->SetMatchWidthOrHeight(1);
    CanvasUpdate::PerformUpdate();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1);
    canvas->SetMatchWidthOrHeight(0.5f);
    // Halfway, the ratios blend as powers, 2^0.5 * 1^0.5, and not as the average 1.5. No update
    // runs in between, so the factor has to follow the setter at once.
    EXPECT_NEAR(canvas->scaleFactor(), std::sqrt(2.0f), 1e-5f);

    Screen::SetResolution(400, 200);
    canvas->SetMatchWidthOrHeight(0);
    CanvasUpdate::PerformUpdate();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 4);
    const auto corners = Rect(canvasObject)->GetWorldCorners();
    // At a factor of 4 the canvas still has to reach the far corner of the screen in world units.
    EXPECT_NEAR(corners[2].x, 400, 1e-3f);
    EXPECT_NEAR(corners[2].y, 200, 1e-3f);
}

} // namespace
