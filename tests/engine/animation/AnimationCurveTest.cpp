/*
 * Checks a curve's value between, on and outside its keys, the order it keeps its keys in, and the
 * folding of time into a clip's length. The interpolation cases share one two-key curve that rises
 * from 1 to 3 over two seconds, so each expected value can be worked out by hand. Slopes and
 * wrapped times come from static functions, which are tested directly without a curve being
 * played.
 */
#include "engine/animation/AnimationCurve.h"
#include "engine/animation/WrapMode.h"

#include <gtest/gtest.h>

namespace {

using Engine::AnimationCurve;
using Engine::Keyframe;
using Engine::KeyInterpolation;

// The keys are (0, 1) and (2, 3), so the chord's slope is 1. Only the tangents that face the
// segment can be set: the one leaving the first key and the one entering the second.
AnimationCurve TwoKeys(KeyInterpolation mode, float outTangent = 0, float inTangent = 0) {
    return AnimationCurve({{0, 1, 0, outTangent, mode}, {2, 3, inTangent, 0, mode}});
}

TEST(AnimationCurveTest, EvaluatesEachInterpolationBetweenAndBeyondItsKeys) {
    struct Case {
        const char* what;
        AnimationCurve curve;
        float time;
        float expected;
    };
    // At time 0.5 the segment is a quarter done, and 3t² - 2t³ with t = 0.25 is 0.15625 of the
    // rise of 2.
    const Case cases[] = {
        {"before the first key", TwoKeys(KeyInterpolation::Linear), -1, 1},
        {"after the last key", TwoKeys(KeyInterpolation::Linear), 5, 3},
        {"on the last key", TwoKeys(KeyInterpolation::Linear), 2, 3},
        {"linear half way", TwoKeys(KeyInterpolation::Linear), 1, 2},
        {"constant holds the first key", TwoKeys(KeyInterpolation::Constant), 1.99f, 1},
        {"constant reaches the next key on it", TwoKeys(KeyInterpolation::Constant), 2, 3},
        // Flat tangents: the cubic's smoothstep, which is symmetric about the middle.
        {"hermite flat half way", TwoKeys(KeyInterpolation::Hermite), 1, 2},
        {"hermite flat a quarter", TwoKeys(KeyInterpolation::Hermite), 0.5f, 1 + 2 * 0.15625f},
        // Slopes equal to the chord's make the cubic a straight line.
        {"hermite with chord slopes", TwoKeys(KeyInterpolation::Hermite, 1, 1), 0.5f, 1.5f},
        {"no keys", AnimationCurve(), 3, 0},
        {"one key", AnimationCurve({{1, 7}}), 0, 7},
    };
    for (const Case& test : cases) EXPECT_FLOAT_EQ(test.curve.Evaluate(test.time), test.expected) << test.what;
}

TEST(AnimationCurveTest, KeysAreSortedStablyAndSmoothSlopesFollowTheNeighbours) {
    // Two keys share time 2; they must keep the order they were given in, 5 before 6.
    const AnimationCurve curve({{2, 5}, {0, 1}, {2, 6}, {1, 0}});
    ASSERT_EQ(curve.keys().size(), 4u);
    EXPECT_EQ(curve.keys()[0].value, 1);
    EXPECT_EQ(curve.keys()[2].value, 5);
    EXPECT_EQ(curve.keys()[3].value, 6);
    EXPECT_EQ(curve.EndTime(), 2);
    // Around the middle key both neighbouring slopes are 2, (2 - 0) / 1 and (6 - 2) / 2. The end
    // keys have one neighbour and get a flat tangent.
    const std::vector<Keyframe> keys{{0, 0}, {1, 2}, {3, 6}};
    EXPECT_EQ(AnimationCurve::SmoothTangent(keys, 0), 0);
    EXPECT_EQ(AnimationCurve::SmoothTangent(keys, 1), 2);
    EXPECT_EQ(AnimationCurve::SmoothTangent(keys, 2), 0);
    // The slopes 2 and -1 change sign here, so the tangent is flat and the curve does not
    // overshoot the peak.
    const std::vector<Keyframe> peak{{0, 0}, {1, 2}, {2, 1}};
    EXPECT_EQ(AnimationCurve::SmoothTangent(peak, 1), 0);
}

TEST(WrapTimeTest, RepeatAndPingPongFoldTimeIntoTheLength) {
    struct Case {
        float time;
        float repeat;
        float pingPong;
    };
    // With length 1, time 1.25 repeats as 0.25 but ping-pong is already on its way back at 0.75;
    // negative times fold into the same range.
    const Case cases[] = {{0, 0, 0},          {0.25f, 0.25f, 0.25f}, {1, 0, 1}, {1.25f, 0.25f, 0.75f}, {2, 0, 0},
                          {2.5f, 0.5f, 0.5f}, {-0.25f, 0.75f, 0.25f}};
    for (const Case& test : cases) {
        EXPECT_FLOAT_EQ(Engine::WrapTime::Repeat(test.time, 1), test.repeat) << test.time;
        EXPECT_FLOAT_EQ(Engine::WrapTime::PingPong(test.time, 1), test.pingPong) << test.time;
    }
    // A length of zero or less has nothing to fold into and gives 0.
    EXPECT_EQ(Engine::WrapTime::Repeat(3, 0), 0);
    EXPECT_EQ(Engine::WrapTime::PingPong(3, -1), 0);
}

} // namespace
