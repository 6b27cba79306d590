/*
 * Feeds single values, a rectangle and a point to the 1D and 2D detectors and checks the extent
 * reported when untouched, filled and cleared.
 */
#include "framework/core/values/BoundDetector.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Korvane::Utilities::BoundDetector;
using Korvane::Utilities::BoundDetector2D;

TEST(BoundDetectorTest, Accumulates) {
    BoundDetector bounds;
    EXPECT_EQ(bounds.GetBound().min, 0);
    EXPECT_EQ(bounds.GetBound().max, 0);
    bounds.Set(3);
    bounds.Set(-1);
    EXPECT_EQ(bounds.GetBound().min, -1);
    EXPECT_EQ(bounds.GetBound().max, 3);
    bounds.Clear();
    // Clear leaves the raw minimum at the far extreme, so the next Set replaces it and no 0 creeps
    // in.
    EXPECT_EQ(bounds.min, std::numeric_limits<float>::max());
    EXPECT_EQ(bounds.GetBound().min, -std::numeric_limits<float>::max()); // an empty run, ordered
    bounds.Set(2);
    EXPECT_EQ(bounds.GetBound().min, 2);
    EXPECT_EQ(bounds.GetBound().max, 2);

    BoundDetector2D area;
    area.Set(Engine::Rect(0, 0, 2, 2));
    area.Set(Engine::Vector2(5, -1));
    // Rect ends in a size: y spans -1 to 2, so the height is 3.
    EXPECT_EQ(area.GetBound(), Engine::Rect(0, -1, 5, 3));
    BoundDetector2D untouched;
    EXPECT_EQ(untouched.GetBound(), Engine::Rect(0, 0, 0, 0));
}

} // namespace
