/*
 * Tests a gate that grants access at most once per interval, for its three starting moments. The
 * gate is never handed the clock, so the manual clock must exist before the gate is built; time
 * then moves just by the amounts the test adds.
 */
#include "framework/core/guards/DelayedAccess.h"
#include "engine/platform/WallClock.h"
#include "framework/core/values/KRandom.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using Korvane::Utilities::DelayedAccess;

TEST(DelayedAccessTest, GrantsAreAtLeastOneIntervalApartCountedFromEachGrant) {
    Engine::ManualWallClock clock;
    DelayedAccess gate(0.05f, DelayedAccess::AccessMoment::Delayed);
    EXPECT_TRUE(gate.GetAccess());
    clock.AdvanceSeconds(0.049);
    EXPECT_FALSE(gate.GetAccess());
    clock.AdvanceSeconds(0.001);
    EXPECT_TRUE(gate.GetAccess());
    // The gate could have opened after 0.050 but is asked at 0.070; the next grant is due 0.050
    // after that, so 0.030 is too early.
    clock.AdvanceSeconds(0.070);
    EXPECT_TRUE(gate.GetAccess()) << "late grant";
    clock.AdvanceSeconds(0.030);
    EXPECT_FALSE(gate.GetAccess()) << "counted from the late grant, not on a fixed grid";
}

TEST(DelayedAccessTest, ThisMomentAndResetWaitOneIntervalFromNow) {
    Engine::ManualWallClock clock;
    DelayedAccess gate(1.0f, DelayedAccess::AccessMoment::ThisMoment);
    EXPECT_FALSE(gate.GetAccess());
    clock.AdvanceSeconds(1.0);
    EXPECT_TRUE(gate.GetAccess());
    clock.AdvanceSeconds(5.0);
    // Five seconds have passed and the gate would open; the reset starts a full interval again.
    gate.ResetTimer();
    EXPECT_FALSE(gate.GetAccess());
    clock.AdvanceSeconds(1.0);
    EXPECT_TRUE(gate.GetAccess());
}

TEST(DelayedAccessTest, AnUnsynchronisedGateFirstOpensAfterADrawOfTheSharedGenerator) {
    Engine::ManualWallClock clock;
    const auto& shared = Korvane::Utilities::KRandom::main();
    shared->last(123456789);
    // The copy takes over seed and position before the gate is built, because building the gate
    // uses up the draw being predicted.
    Korvane::Utilities::KRandom copy(shared->seed(), shared->last());
    const float delay = copy.Range(0.0f, 2.0f);
    const auto delayMicroseconds = static_cast<long long>(static_cast<double>(delay) * 1e6);
    ASSERT_GT(delayMicroseconds, 10);

    DelayedAccess gate(2.0f, DelayedAccess::AccessMoment::Unsync);
    EXPECT_EQ(shared->last(), copy.last()) << "one draw of the shared generator";
    // The delay was cut to whole microseconds, so the test looks one before it and one after it.
    clock.Advance(std::chrono::microseconds(delayMicroseconds - 1));
    EXPECT_FALSE(gate.GetAccess());
    clock.Advance(std::chrono::microseconds(2));
    EXPECT_TRUE(gate.GetAccess());
}

} // namespace
