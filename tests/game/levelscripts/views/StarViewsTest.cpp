/*
 * Checks three star views that follow a score or a star count: a notch placed along its parent
 * bar, a bar whose fill changes width, and a star that appears from its own number on. Unlike the
 * field notch, this notch goes out again when the score drops.
 */
#include "game/levelscripts/views/StarViews.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"

#include <gtest/gtest.h>

namespace {

using namespace KMatchThree::Core;

// The cast is unchecked, so pass only objects made with CreateWithRectTransform.
std::shared_ptr<Engine::RectTransform> Rect(const std::shared_ptr<Engine::GameObject>& object) {
    return std::static_pointer_cast<Engine::RectTransform>(object->transform());
}

TEST(StarViewsTest, ANotchStandsAtItsThresholdAndCrossesOnlyOnChanges) {
    const auto bar = Engine::GameObject::CreateWithRectTransform("Bar");
    Rect(bar)->SetSizeDelta({400, 20});
    const auto object = Engine::GameObject::CreateWithRectTransform("Notch");
    // The notch is placed along its parent's width, so it needs its parent, already sized, before
    // Place: 100 / 200 of 400 is 200.
    object->transform()->SetParent(bar->transform(), false);
    const auto notch = object->AddComponent<StarNotch>();
    notch->index = 2;
    notch->Place({50, 100, 200});
    EXPECT_EQ(notch->targetScore, 100);
    EXPECT_FALSE(notch->fill);
    EXPECT_FLOAT_EQ(Rect(object)->anchoredPosition().x, 200) << "half of the third threshold, half the width";
    notch->OnChangeScore(99);
    EXPECT_FALSE(notch->fill);
    notch->OnChangeScore(100);
    EXPECT_TRUE(notch->fill);
    notch->OnChangeScore(20);
    EXPECT_FALSE(notch->fill) << "a score below the threshold rolls back";

    // Indices count from 1 to 3, so 4 has no threshold and the target falls back to 0.
    notch->index = 4;
    notch->Place({0, 0, 0});
    EXPECT_EQ(notch->targetScore, 0) << "no such star";
    EXPECT_FLOAT_EQ(Rect(object)->anchoredPosition().x, 0) << "a third threshold of 0 divides nothing";
}

// Values from 0 to 1 spread the width between widthMin and the bar's full width: 0.5 gives 20 +
// 0.5 * (300 - 20) = 160. Values above 1 stop at the full 300. At zero or below the fill is
// switched off, as it would otherwise still show its least width.
TEST(StarViewsTest, AScoreBarHidesItsFillAtZeroAndFillsTheWidthFromItsLeastWidth) {
    const auto bar = Engine::GameObject::CreateWithRectTransform("Bar");
    Rect(bar)->SetSizeDelta({300, 20});
    const auto fill = Engine::GameObject::CreateWithRectTransform("Fill");
    fill->transform()->SetParent(bar->transform(), false);
    const auto score = bar->AddComponent<ScoreBar>();
    score->fillRect = Rect(fill);
    score->widthMin = 20;
    const struct {
        float value;
        bool active;
        float width;
    } cases[] = {{0, false, 0}, {-1, false, 0}, {1, true, 300}, {2, true, 300}, {0.5f, true, 160}};
    // The rows share one bar, so the row for 1 also proves that a hidden fill is switched on
    // again.
    for (const auto& row : cases) {
        score->SetFillValue(row.value);
        EXPECT_EQ(fill->activeSelf(), row.active) << row.value;
        if (row.active) {
            EXPECT_FLOAT_EQ(Rect(fill)->rect().width, row.width) << row.value;
        }
    }
}

TEST(StarViewsTest, APanelStarShowsExactlyFromItsNumberOn) {
    const auto object = Engine::GameObject::Create("Star");
    const auto star = object->AddComponent<CompleteStar>();
    star->number = 2;
    for (const auto& [stars, active] :
         std::vector<std::pair<int, bool>>{{0, false}, {1, false}, {2, true}, {3, true}}) {
        // SetActive takes the number of stars earned, not a flag: star 2 stays hidden for 1 and
        // shows for 2 and 3.
        star->SetActive(stars);
        EXPECT_EQ(object->activeSelf(), active) << stars;
    }
}

} // namespace
