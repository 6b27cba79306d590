/*
 * Checks the easing curves at their end points, against written-out formulas and outside the 0 to
 * 1 range. Evaluate picks a curve by enum value, while the named functions are called directly for
 * exact results.
 */
#include "framework/core/values/EasingFunctions.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>

namespace {

using Korvane::Utilities::EasingFunctions;
using Easing = EasingFunctions::Easing;

TEST(EasingFunctionsTest, EveryCurveRunsFromZeroToOne) {
    for (int type = 0; type <= 15; ++type) {
        const auto easing = static_cast<Easing>(type);
        EXPECT_EQ(EasingFunctions::Evaluate(easing, 0.0f), 0.0f) << type;
        EXPECT_EQ(EasingFunctions::Evaluate(easing, 1.0f), 1.0f) << type;
        EXPECT_EQ(EasingFunctions::Ease(0.3f, easing), EasingFunctions::Evaluate(easing, 0.3f));
    }
    // A value that names no curve returns the time unchanged.
    EXPECT_EQ(EasingFunctions::Evaluate(static_cast<Easing>(99), 0.3f), 0.3f);
    EXPECT_EQ(EasingFunctions::InOutQuad(0.5f), 0.5f);
}

TEST(EasingFunctionsTest, CurvesInTheirFloatOperationOrder) {
    const float t = 0.3f, u = 0.7f;
    // EXPECT_EQ allows no tolerance, and float results depend on grouping, so regrouping a formula
    // can fail here. At 0.7 this gives about 0.82.
    EXPECT_EQ(EasingFunctions::InOutQuad(u), (4 - (u + u)) * u - 1);
    EXPECT_EQ(EasingFunctions::InOutCubic(t), 4 * t * t * t);
    EXPECT_EQ(EasingFunctions::InOutCubic(u), (2 * u - 2) * ((u - 1) * (2 * u - 2)) + 1);
    EXPECT_EQ(EasingFunctions::OutQuart(t), 1 - (t - 1) * ((t - 1) * ((t - 1) * (t - 1))));
    EXPECT_EQ(EasingFunctions::InOutQuint(u), (u - 1) * ((u - 1) * ((u - 1) * ((u - 1) * ((u - 1) * 16)))) + 1);
    // At 0.3 this is 0.125 * 0.809 + 1, about 1.101, so the curve overshoots 1.
    EXPECT_EQ(EasingFunctions::OutElastic(t), std::pow(2.0f, -10 * t) * std::sin(2 * ((t - 0.125f) * 6.2831855f)) + 1);
    EXPECT_EQ(EasingFunctions::InCubic(2.0f), 8.0f); // not clamped
    // Unlike InCubic, this curve holds its end values outside the range.
    EXPECT_EQ(EasingFunctions::InOutElastic(-0.5f), 0.0f);
    EXPECT_EQ(EasingFunctions::InOutElastic(1.5f), 1.0f);
}

TEST(EasingFunctionsTest, InElasticMirrorsOutElastic) {
    // Between the end points it starts near 1 and falls towards 0, only t = 0 and 1 being exact.
    for (const float t : {0.001f, 0.25f, 0.5f, 0.9f, 0.999f})
        EXPECT_NEAR(EasingFunctions::InElastic(t), 1 - EasingFunctions::OutElastic(t), 1e-5f) << t;
    EXPECT_GT(EasingFunctions::InElastic(0.001f), 0.9f);
}

} // namespace
