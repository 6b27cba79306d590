/*
 * Checks a time gate, a lock and a look-up of types by name. The gate tests move a manual clock,
 * so they do not depend on real time, while the lock test needs a second thread and a short real
 * sleep.
 */
#include "engine/WallClock.h"
#include "framework/core/CodeLocker.h"
#include "framework/core/DelayedAccess.h"
#include "framework/core/TypeRegistry.h"
#include "framework/core/TypeSelector.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

using Korvane::Utilities::DelayedAccess;

TEST(DelayedAccessTest, GrantsAreAtLeastOneIntervalApartCountedFromEachGrant) {
    Engine::ManualWallClock clock;
    DelayedAccess gate(0.05f, DelayedAccess::AccessMoment::Delayed);
    EXPECT_TRUE(gate.GetAccess());
    clock.AdvanceSeconds(0.049);
    EXPECT_FALSE(gate.GetAccess());
    // 0.049 + 0.001 s reaches the interval of 0.05 s exactly, and that is enough for a grant.
    clock.AdvanceSeconds(0.001);
    EXPECT_TRUE(gate.GetAccess());
    clock.AdvanceSeconds(0.070);
    EXPECT_TRUE(gate.GetAccess()) << "late grant";
    // Grants fell at 0, 0.050 and 0.120 s. At 0.150 s only 0.030 s have passed since the last one;
    // a fixed grid of 0.05 s would have opened here.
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
    // After 5 s the gate is due to open, so the refusal that follows can only come from the reset.
    gate.ResetTimer();
    EXPECT_FALSE(gate.GetAccess());
    clock.AdvanceSeconds(1.0);
    EXPECT_TRUE(gate.GetAccess());
}

TEST(CodeLockerTest, TryLockOnAHeldLockFailsAtOnceAndLockWaitsForTheHolder) {
    Korvane::Utilities::CodeLocker locker;
    EXPECT_TRUE(locker.TryLock());
    EXPECT_FALSE(locker.TryLock());
    std::atomic<bool> taken{false};
    std::thread other([&] {
        locker.Lock();
        taken = true;
        locker.Dispose();
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(30)); // the other thread must be waiting
    // A slow start of the other thread cannot fail this check, as `taken` is still false then.
    EXPECT_FALSE(taken);
    locker.Unlock();
    other.join();
    EXPECT_TRUE(taken);
    EXPECT_FALSE(locker.Locked());
}

struct Picked {
    virtual ~Picked() = default;
};
struct PickedChip : Picked {};

TEST(TypeSelectorTest, ResolvesThroughTheRegistryAndGivesUpForGoodOnAnUnknownName) {
    auto& registry = Korvane::TypeRegistry::Instance();
    registry.Clear();
    registry.Register<Picked>("Test.Picked");
    registry.Register<PickedChip, Picked>("Test.PickedChip");

    Korvane::TypeSelector selector("Test.PickedChip");
    EXPECT_EQ(selector.GetTypeName(), "Test.PickedChip");
    EXPECT_NE(selector.Emit<Picked>(), nullptr);
    EXPECT_EQ(Korvane::TypeSelector("Test.PickedChip", "Game").ToString(), "Test.PickedChip, Game");

    Korvane::TypeSelector missing("Test.Missing");
    EXPECT_EQ(missing.GetSelectedType(), nullptr);
    EXPECT_EQ(missing.className(), "<null>");
    // The name becomes valid only after the first failed look-up, which shows that the selector
    // keeps its failure.
    registry.Register<PickedChip, Picked>("Test.Missing");
    EXPECT_EQ(missing.Emit<Picked>(), nullptr) << "not tried again";
    registry.Clear();
}

} // namespace
