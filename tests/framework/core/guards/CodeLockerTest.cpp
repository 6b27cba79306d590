/*
 * Checks the lock across two threads. TryLock returns false at once while the lock is held, even
 * for the thread holding it, whereas Lock blocks the second thread until Unlock, and Dispose
 * releases it again.
 */
#include "framework/core/guards/CodeLocker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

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
    EXPECT_FALSE(taken);
    locker.Unlock();
    other.join();
    EXPECT_TRUE(taken);
    EXPECT_FALSE(locker.Locked());
}

} // namespace
