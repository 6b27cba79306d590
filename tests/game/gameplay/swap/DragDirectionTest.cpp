#include "game/gameplay/swap/DragDirection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using KMatchThree::Core::DragDirection;
using Korvane::Utilities::Side;

TEST(DragDirectionTest, DiagonalsPickTheFirstSideInTheOrderRightTopLeftBottom) {
    struct Case {
        Engine::Vector2 offset;
        Side side;
    };
    const float d = 0.3f; // 0.3 along both axes is 0.42 long
    const float tiny = std::numeric_limits<float>::denorm_min();
    const std::vector<Case> cases = {
        {{d, d}, Side::Right},
        {{-d, d}, Side::Top},
        {{-d, -d}, Side::Left},
        {{d, -d}, Side::Right},
        // one unit in the last place off the diagonal goes to the nearer side
        {{d, std::nextafter(d, 1.0f)}, Side::Top},
        {{std::nextafter(-d, -1.0f), d}, Side::Left},
        {{-d, std::nextafter(-d, -1.0f)}, Side::Bottom},
        {{std::nextafter(d, 0.0f), -d}, Side::Bottom},
        // straight drags
        {{0.36f, 0}, Side::Right},
        {{0, 0.36f}, Side::Top},
        {{-0.36f, 0}, Side::Left},
        {{0, -0.36f}, Side::Bottom},
        {{0.5f, tiny}, Side::Right},
        {{-tiny, 0.5f}, Side::Top},
        // not further than half the slot pitch: no side
        {{0.35f, 0}, Side::Null},
        {{0.24f, 0.24f}, Side::Null},
        {{0, 0}, Side::Null},
        {{std::nextafter(0.35f, 1.0f), 0}, Side::Right},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(::testing::Message() << test.offset.x << ", " << test.offset.y);
        EXPECT_EQ(DragDirection::SideOf(test.offset), test.side);
    }
}

} // namespace
