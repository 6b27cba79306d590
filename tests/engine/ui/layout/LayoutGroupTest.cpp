/*
 * Checks the sizes and positions that layout groups give their children. A test builds a group,
 * adds children with known layout sizes, runs the layout pass and only then reads the rectangles.
 * Most tests call LayoutRebuilder::Run directly, while the label test goes through
 * CanvasUpdate::PerformUpdate. Positions are compared as distances from the group's own edges, so
 * they do not depend on where the group sits on the canvas.
 */
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/text/Label.h"

#include "tests/engine/ui/UIFixture.h"

namespace {

using namespace Engine;
using namespace Engine::UI;

class LayoutGroupTest : public UIFixture {
protected:
    /// A child with layout sizes along the group's axis (min, preferred, flexible).
    std::shared_ptr<GameObject> Child(const std::shared_ptr<GameObject>& group, float min, float preferred,
                                      float flexible) {
        // The starting size of 10 x 10 differs from the sizes the tests expect, so a child the
        // layout pass missed would show up. The same three numbers go to both axes, which lets
        // horizontal and vertical groups share this helper.
        const auto child = Element("Child", {10, 10}, {}, group);
        const auto element = child->AddComponent<LayoutElement>();
        element->SetMinWidth(min);
        element->SetPreferredWidth(preferred);
        element->SetFlexibleWidth(flexible);
        element->SetMinHeight(min);
        element->SetPreferredHeight(preferred);
        element->SetFlexibleHeight(flexible);
        return child;
    }
    // Corner 0 is the lower left one and corner 1, used below for the top edge, the upper left
    // one.
    static float Left(const std::shared_ptr<GameObject>& child) { return Rect(child)->GetWorldCorners()[0].x; }
    static float Width(const std::shared_ptr<GameObject>& child) { return Rect(child)->rect().width; }
};

TEST_F(LayoutGroupTest, HorizontalGroupSharesRoomByMinimumPreferredAndFlexibleSizes) {
    // One row of the table: the group's width and the children's flexible sizes go in, the two
    // resulting child widths come out. Both vectors need two entries, because the loop reads index
    // 0 and 1.
    struct Case {
        const char* what;
        float groupWidth;
        bool forceExpand;
        std::vector<float> flexible;
        std::vector<float> widths;
    };
    // Two children with minimum 20 and preferred 40, padding 10 on each side and spacing 10.
    const Case cases[] = {
        {"squeezed below the minimum stays at the minimum", 50, false, {0, 0}, {20, 20}},
        {"between minimum and preferred", 90, false, {0, 0}, {30, 30}},
        {"surplus without flexible children stays unused", 150, false, {0, 0}, {40, 40}},
        {"surplus goes by flexible shares", 150, false, {1, 3}, {50, 70}},
        {"force expand makes every child flexible", 150, false, {-1, -1}, {40, 40}},
        {"force expand shares the surplus", 150, true, {-1, -1}, {60, 60}},
    };
    // Padding and spacing take 30 units. A group of 90 leaves 60, halfway between the minimum
    // total of 40 and the preferred total of 80, so each child gets 30. A group of 150 leaves 120,
    // which is 40 more than preferred: shares of 1 and 3 turn that into 40 + 10 and 40 + 30. A
    // flexible size of -1 claims nothing by itself, and force expand then splits the 40 evenly.
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.what);
        const auto group = Element("Group", {entry.groupWidth, 50});
        const auto layout = group->AddComponent<HorizontalLayoutGroup>();
        layout->SetPadding({10, 10, 5, 5});
        layout->SetSpacing(10);
        layout->SetChildForceExpandWidth(entry.forceExpand);
        const auto first = Child(group, 20, 40, entry.flexible[0]);
        const auto second = Child(group, 20, 40, entry.flexible[1]);
        LayoutRebuilder::Run();
        EXPECT_FLOAT_EQ(Width(first), entry.widths[0]);
        EXPECT_FLOAT_EQ(Width(second), entry.widths[1]);
        const float groupLeft = Left(group);
        EXPECT_FLOAT_EQ(Left(first) - groupLeft, 10);
        EXPECT_FLOAT_EQ(Left(second) - groupLeft, 10 + entry.widths[0] + 10);
        // The group's own minimum and preferred widths come from its children, padding and
        // spacing, so they are 70 and 110 in every case, whatever width the group has.
        EXPECT_FLOAT_EQ(layout->minWidth(), 10 + 20 + 10 + 20 + 10);
        EXPECT_FLOAT_EQ(layout->preferredWidth(), 10 + 40 + 10 + 40 + 10);
        // Each case builds its own group, so the old one is removed before the next layout pass.
        GameObject::DestroyImmediate(group);
    }
}

TEST_F(LayoutGroupTest, VerticalGroupStacksFromTheTopAndAlignsWhatIsLeft) {
    const auto group = Element("Group", {100, 100});
    const auto layout = group->AddComponent<VerticalLayoutGroup>();
    layout->SetChildForceExpandHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildAlignment(TextAnchor::MiddleCenter);
    const auto first = Child(group, 10, 20, 0);
    const auto second = Child(group, 10, 30, 0);
    const auto hidden = Child(group, 10, 30, 0);
    // An inactive child takes no room. If it counted, the children would fill 80 units and leave
    // 10 above the first one instead of 25.
    hidden->SetActive(false);
    LayoutRebuilder::Run();
    const float top = Rect(group)->GetWorldCorners()[1].y;
    // 50 units of children in 100: 25 above them.
    EXPECT_FLOAT_EQ(top - Rect(first)->GetWorldCorners()[1].y, 25);
    EXPECT_FLOAT_EQ(top - Rect(second)->GetWorldCorners()[1].y, 45);
    EXPECT_FLOAT_EQ(Width(first), 20) << "its preferred width, centred";
    // The child is 20 wide in a group of 100, which leaves 40 on either side.
    EXPECT_FLOAT_EQ(Left(first) - Left(group), 40);
}

TEST_F(LayoutGroupTest, ContentSizeFitterFollowsAWrappedLabelAndItsGroup) {
    if (!Font::Default()) GTEST_SKIP() << "no font";
    const auto column = Element("Column", {120, 10});
    const auto layout = column->AddComponent<VerticalLayoutGroup>();
    layout->SetChildForceExpandHeight(false);
    layout->SetPadding({0, 0, 4, 6});
    const auto fitter = column->AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    const auto text = Element("Text", {10, 10}, {}, column);
    const auto label = text->AddComponent<Label>();
    label->SetFontSize(16);
    label->SetText("A paragraph long enough to wrap over several lines inside the column");
    // The label's height depends on its width, so the column's width must reach the text before
    // its height is measured, and the fitter can size the column only after that.
    CanvasUpdate::PerformUpdate();
    EXPECT_FLOAT_EQ(Width(text), 120);
    EXPECT_FLOAT_EQ(Rect(text)->rect().height, label->GetPreferredHeight(120));
    EXPECT_GT(label->GetPreferredHeight(120), static_cast<float>(label->font()->LineHeight(16)) * 2);
    // The 10 is the vertical padding, 4 + 6.
    EXPECT_FLOAT_EQ(Rect(column)->rect().height, label->GetPreferredHeight(120) + 10);
    label->SetText("Short");
    // Changing the text alone must request a new layout; the test does not mark anything itself.
    EXPECT_TRUE(LayoutRebuilder::IsDirty());
    CanvasUpdate::PerformUpdate();
    EXPECT_FLOAT_EQ(Rect(column)->rect().height, static_cast<float>(label->font()->LineHeight(16)) + 10);
}

TEST_F(LayoutGroupTest, GridFillsRowsFromItsStartCorner) {
    const auto grid = Element("Grid", {100, 100});
    const auto layout = grid->AddComponent<GridLayoutGroup>();
    layout->SetCellSize({30, 20});
    layout->SetSpacing({5, 5});
    layout->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    // Three cells of 30 and two gaps of 5 fill the width of 100 exactly, so the columns start at
    // 0, 35 and 70. From the upper right corner the cells run leftwards, 70 first and 0 third.
    layout->SetConstraintCount(3);
    layout->SetStartCorner(GridLayoutGroup::Corner::UpperRight);
    std::vector<std::shared_ptr<GameObject>> cells;
    for (int index = 0; index < 4; ++index) cells.push_back(Element("Cell", {1, 1}, {}, grid));
    LayoutRebuilder::Run();
    const float left = Left(grid), top = Rect(grid)->GetWorldCorners()[1].y;
    EXPECT_FLOAT_EQ(Left(cells[0]) - left, 70) << "the first cell is in the right column";
    EXPECT_FLOAT_EQ(Left(cells[2]) - left, 0);
    EXPECT_FLOAT_EQ(top - Rect(cells[3])->GetWorldCorners()[1].y, 25) << "the fourth starts the second row";
    EXPECT_FLOAT_EQ(Left(cells[3]) - left, 70);
    // Two rows of 20 and one gap of 5.
    EXPECT_FLOAT_EQ(layout->preferredHeight(), 45);
}

} // namespace
