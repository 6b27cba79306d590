#include "framework/core/routines/RoutineMemory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

namespace {

using Korvane::Coroutines::RoutineMemory;

struct Block {
    std::size_t size;
    unsigned char* memory;
    unsigned char mark;
};

Block Take(std::size_t size, unsigned char mark) {
    auto* memory = static_cast<unsigned char*>(RoutineMemory::Allocate(size));
    std::memset(memory, mark, size);
    return {size, memory, mark};
}

bool Intact(const Block& block) {
    for (std::size_t index = 0; index < block.size; ++index)
        if (block.memory[index] != block.mark) return false;
    return true;
}

// Sizes on both sides of the rounding and of the largest kept size, and one the lists never keep.
const std::size_t sizes[] = {1, 15, 16, 17, 48, 100, 2047, 2048, 2049, 5000};

TEST(RoutineMemoryTest, LiveBlocksNeverShareMemoryWhileFreedOnesAreHandedOutAgain) {
    std::vector<Block> live;
    unsigned char mark = 1;
    for (int round = 0; round < 3; ++round)
        for (const std::size_t size : sizes) live.push_back(Take(size, mark++));
    // Every other block goes back, then the same sizes are asked for again.
    std::vector<Block> kept;
    for (std::size_t index = 0; index < live.size(); ++index) {
        if (index % 2 == 0)
            RoutineMemory::Release(live[index].memory, live[index].size);
        else
            kept.push_back(live[index]);
    }
    for (std::size_t index = 0; index < live.size(); index += 2) kept.push_back(Take(live[index].size, mark++));
    for (const Block& block : kept)
        EXPECT_TRUE(Intact(block)) << "a block of " << block.size << " bytes was overwritten";
    for (const Block& block : kept) RoutineMemory::Release(block.memory, block.size);
}

TEST(RoutineMemoryTest, AFreedBlockServesTheNextRequestOfItsSize) {
    for (const std::size_t size : {std::size_t{24}, std::size_t{100}, std::size_t{2048}}) {
        void* first = RoutineMemory::Allocate(size);
        RoutineMemory::Release(first, size);
        void* second = RoutineMemory::Allocate(size);
        EXPECT_EQ(second, first) << size << " bytes";
        RoutineMemory::Release(second, size);
    }
}

TEST(RoutineMemoryTest, BlocksMayChangeThreadsAndAnEndingThreadGivesItsListsBack) {
    std::vector<void*> fromWorker;
    std::thread worker([&fromWorker] {
        // Some stay in the worker's own lists when it ends; the rest are freed by the main thread.
        std::vector<void*> own;
        for (int index = 0; index < 64; ++index) own.push_back(RoutineMemory::Allocate(64));
        for (void* memory : own) RoutineMemory::Release(memory, 64);
        for (int index = 0; index < 64; ++index) fromWorker.push_back(RoutineMemory::Allocate(80));
    });
    worker.join();
    for (void* memory : fromWorker) RoutineMemory::Release(memory, 80);
    // The main thread's lists now hand the worker's blocks out again.
    void* reused = RoutineMemory::Allocate(80);
    EXPECT_EQ(reused, fromWorker.back());
    RoutineMemory::Release(reused, 80);
}

// A thread whose first use of the lists is freeing blocks another thread took keeps them in lists of its own,
// which serve its next request of that size.
TEST(RoutineMemoryTest, AThreadWhoseFirstUseIsFreeingKeepsTheBlocksForItsOwnRequests) {
    std::vector<void*> taken;
    for (int index = 0; index < 16; ++index) taken.push_back(RoutineMemory::Allocate(112));
    void* servedThere = nullptr;
    std::thread freer([&taken, &servedThere] {
        for (void* memory : taken) RoutineMemory::Release(memory, 112);
        servedThere = RoutineMemory::Allocate(112);
        RoutineMemory::Release(servedThere, 112);
    });
    freer.join();
    EXPECT_EQ(servedThere, taken.back());
}

} // namespace
