#include "framework/core/routines/CoroutineCore.h"
#include "framework/core/routines/Waits.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

// The replacements pair malloc with free themselves; the compiler's pairing check cannot see that.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

// Counts every allocation of this test program, so a pass can show that it allocates nothing.
namespace {
std::atomic<long long> allocations{0};
}

void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

using Korvane::Enumerator;
using Korvane::Coroutines::CoroutineCore;

Enumerator YieldNothing(int* steps) {
    for (;;) {
        ++*steps;
        co_yield nullptr;
    }
}

TEST(CoroutineAllocationTest, APassOverRoutinesThatYieldNothingAllocatesNothing) {
    CoroutineCore core;
    int steps = 0;
    // Orders -1, 0 and 1, so both lists are walked.
    for (int index = 0; index < 1000; ++index)
        core.Run(YieldNothing(&steps), Korvane::Coroutines::CoroutineOptions::Default, CoroutineCore::Loop::Update,
                 index % 3 - 1);
    core.Update(CoroutineCore::Loop::Update);
    const long long before = allocations.load();
    for (int pass = 0; pass < 10; ++pass) core.Update(CoroutineCore::Loop::Update);
    EXPECT_EQ(allocations.load() - before, 0);
    EXPECT_EQ(steps, 1000 * 12);
}

Enumerator Once() { co_yield nullptr; }

Enumerator Nesting() {
    co_yield Once();
    co_yield Korvane::Coroutines::SkipFrames(2);
}

// Starts its batch from inside a pass, as game routines start others: deferred joins, nested routines
// and wait objects, each started, stepped and ended within a few passes.
Enumerator Spawner(CoroutineCore* core, int* started) {
    for (;;) {
        for (int index = 0; index < 100; ++index) {
            core->Run(index % 2 == 0 ? Once() : Nesting());
            ++*started;
        }
        co_yield nullptr;
    }
}

TEST(CoroutineAllocationTest, StartingSteppingAndEndingRoutinesAllocatesNothingOnceWarm) {
    CoroutineCore core;
    int started = 0;
    core.Run(Spawner(&core, &started));
    for (int pass = 0; pass < 10; ++pass) core.Update(CoroutineCore::Loop::Update);
    const std::size_t steady = core.Count();
    const int startedBefore = started;
    const long long before = allocations.load();
    for (int pass = 0; pass < 10; ++pass) core.Update(CoroutineCore::Loop::Update);
    EXPECT_EQ(allocations.load() - before, 0);
    EXPECT_EQ(started - startedBefore, 1000);
    EXPECT_EQ(core.Count(), steady) << "as many routines end per pass as start";
    core.Clear();
}

} // namespace
