/*
 * Checks how the field's score gauge turns three star thresholds into mark positions and a score
 * into a fill, and when a star notch lights. StarPoints gives the marks as fractions of the gauge,
 * and FillAmount takes those same fractions, so the fill meets a mark at the score that earns its
 * star. Three tests call these two functions on plain numbers; the other two go through a bar on a
 * game object and a notch.
 */
#include "game/levelscripts/views/FieldScoreBar.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/sprites/Image.h"

#include <gtest/gtest.h>

namespace {

using namespace KMatchThree::Core;
using Thresholds = std::array<std::int32_t, 3>;

TEST(FieldScoreBarTest, StarPointsKeepTheMarksApartAndClampTheFirstAtZero) {
    const struct {
        Thresholds thresholds;
        float width;
        std::array<float, 3> points;
    } cases[] = {
        {{50, 100, 200}, 100, {0.25f, 0.5f, 1.0f}},   // far enough apart: left as they are
        {{180, 190, 200}, 100, {0.54f, 0.77f, 1.0f}}, // pushed down by the 0.23 gap
        {{180, 190, 200}, 0, {0.9f, 0.95f, 1.0f}},    // no width: no spacing
        {{180, 190, 200}, -5, {0.9f, 0.95f, 1.0f}},
        {{180, 190, 200}, 30, {0.0f, 23.0f / 30 * -1 + 1, 1.0f}}, // the first would go below 0
        {{0, 0, 0}, 100, {0.54f, 0.77f, 1.0f}},                   // no third threshold: all at the end, then spaced
        {{50, 50, 50}, 0, {1.0f, 1.0f, 1.0f}},
    };
    for (const auto& row : cases) {
        const auto points = FieldScoreBar::StarPoints(row.thresholds, row.width);
        for (std::size_t index = 0; index < 3; ++index)
            EXPECT_NEAR(points[index], row.points[index], 1e-5f)
                << row.thresholds[0] << "/" << row.thresholds[1] << "/" << row.thresholds[2] << " width " << row.width
                << " point " << index;
    }
}

TEST(FieldScoreBarTest, TheFillReachesEachMarkExactlyAtItsThreshold) {
    for (const Thresholds thresholds : {Thresholds{50, 100, 200}, Thresholds{180, 190, 200}}) {
        const auto points = FieldScoreBar::StarPoints(thresholds, 100);
        EXPECT_FLOAT_EQ(FieldScoreBar::FillAmount(points, thresholds, 0), 0.0f);
        // A score below zero gives an empty gauge, not a negative fill.
        EXPECT_FLOAT_EQ(FieldScoreBar::FillAmount(points, thresholds, -7), 0.0f);
        for (std::size_t index = 0; index < 3; ++index)
            EXPECT_FLOAT_EQ(FieldScoreBar::FillAmount(points, thresholds, thresholds[index]), points[index]);
        EXPECT_FLOAT_EQ(FieldScoreBar::FillAmount(points, thresholds, 5000), 1.0f);
        // Between two marks the fill runs straight from one to the other: 185 lies halfway from
        // 180 to 190, so it gives (0.54 + 0.77) / 2 = 0.655, not 185 / 200.
        const std::int32_t between = (thresholds[0] + thresholds[1]) / 2;
        EXPECT_NEAR(FieldScoreBar::FillAmount(points, thresholds, between), (points[0] + points[1]) / 2, 1e-5f);
    }
}

// Equal neighbouring thresholds leave a segment with no scores in it, which must be passed and not
// divided by. With three times 100, a score of 99 is still in the first segment and gives 0.99.
// With a first threshold of 0, that mark is reached at once but stands at 0, so the fill stays 0.
TEST(FieldScoreBarTest, ZeroLengthSegmentsCountAsReachedWithoutDividingByZero) {
    const struct {
        Thresholds thresholds;
        std::int32_t value;
        float fill;
    } cases[] = {
        {{0, 0, 0}, 0, 1.0f},     {{100, 100, 100}, 99, 0.99f}, {{100, 100, 100}, 100, 1.0f},
        {{0, 100, 200}, 0, 0.0f}, {{50, 50, 200}, 50, 0.25f},
    };
    for (const auto& row : cases) {
        // Width 0 turns the spacing off, so equal thresholds share one mark and the expected fills
        // are plain ratios, such as 50 / 200 = 0.25.
        const auto points = FieldScoreBar::StarPoints(row.thresholds, 0);
        const float fill = FieldScoreBar::FillAmount(points, row.thresholds, row.value);
        EXPECT_TRUE(std::isfinite(fill));
        EXPECT_NEAR(fill, row.fill, 1e-5f)
            << row.thresholds[0] << "/" << row.thresholds[1] << "/" << row.thresholds[2] << " at " << row.value;
    }
}

TEST(FieldScoreBarTest, TheBarPlacesItsMarksAlongItsOwnGaugeAndFillsIt) {
    const auto object = Engine::GameObject::CreateWithRectTransform("Gauge");
    // The width has to be set before SetStarPosition, because the spacing depends on it: 100 units
    // give the 0.23 gap and marks at 54 and 77.
    std::static_pointer_cast<Engine::RectTransform>(object->transform())->SetSizeDelta({100, 20});
    const auto image = object->AddComponent<Engine::UI::Image>();
    auto bar = std::make_shared<FieldScoreBar>();
    object->AddComponent(bar);
    for (int index = 0; index < 2; ++index) {
        bar->goStars.push_back(Engine::GameObject::CreateWithRectTransform("Star"));
        bar->goStars.back()->transform()->SetParent(object->transform(), false);
    }
    bar->SetStarPosition({180, 190, 200});
    EXPECT_EQ(bar->imgGauge, image) << "the gauge is the bar's own image";
    const auto at = [&](int index) {
        return std::static_pointer_cast<Engine::RectTransform>(bar->goStars[index]->transform())->anchoredPosition();
    };
    EXPECT_NEAR(at(0).x, 54.0f, 1e-3f);
    EXPECT_NEAR(at(1).x, 77.0f, 1e-3f) << "two marks: the third has no object and is skipped";
    bar->SetFillValue(190);
    EXPECT_NEAR(image->fillAmount(), 0.77f, 1e-5f);
}

TEST(FieldScoreBarTest, ANotchLightsOnceItsStarIsReachedUntilItIsPlacedAgain) {
    FieldStarNotch notch;
    // The index counts from 1, so 2 picks the middle threshold, 100.
    notch.index = 2;
    notch.starOn = Engine::GameObject::Create("On");
    notch.Place({50, 100, 200});
    EXPECT_EQ(notch.targetScore, 100);
    EXPECT_FALSE(notch.starOn->activeSelf());
    notch.OnChangeScore(99);
    EXPECT_FALSE(notch.fill);
    notch.OnChangeScore(100);
    EXPECT_TRUE(notch.fill);
    EXPECT_TRUE(notch.starOn->activeSelf());
    notch.OnChangeScore(10);
    EXPECT_TRUE(notch.fill) << "a field notch never goes out by itself";
    notch.Place({50, 100, 200});
    EXPECT_FALSE(notch.fill);
    EXPECT_FALSE(notch.starOn->activeSelf());
}

} // namespace
