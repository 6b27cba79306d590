#pragma once

#include <cstddef>

namespace Korvane::Coroutines {

struct RoutineMemoryKeeper;

/// Memory for coroutine frames, routines, their enumerators, and the board's pieces with their streams and
/// modules. They are made and dropped by the thousand each frame, and a size just freed is soon wanted again,
/// so freed blocks wait in lists by size instead of going back to the heap. Each thread keeps its own lists
/// and takes no lock; a block freed on another thread than the one that took it joins that thread's lists.
class RoutineMemory {
public:
    /// A block of at least the size, aligned like operator new.
    static void* Allocate(std::size_t size);
    /// Gives back a block that Allocate returned for the same size.
    static void Release(void* memory, std::size_t size) noexcept;

private:
    friend struct RoutineMemoryKeeper;
    static constexpr std::size_t granule = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
    // Frames of the bodies that run per chip and per task stay well below this; larger ones are rare.
    static constexpr std::size_t classCount = 128;
    struct FreeBlock {
        FreeBlock* next;
    };
    // Plain and constant-initialised, so every use reads the thread's lists directly; a separate thread-local
    // object, made on the thread's first slow path, gives the blocks back when the thread ends.
    struct FreeLists {
        FreeBlock* heads[classCount];
        // Whether that object is there to give the blocks back (and has not done so yet).
        bool kept;
    };
    static inline thread_local constinit FreeLists lists{};

    static void* AllocateFresh(std::size_t size);
    static void ReleaseElsewhere(void* memory, std::size_t size) noexcept;
};

// Inline, so a block from a list costs a few instructions: a frame or a routine is made on nearly every step.
// Sanitized builds poison blocks on the lists, which only the out-of-line paths do.
inline void* RoutineMemory::Allocate(std::size_t size) {
#if !defined(__SANITIZE_ADDRESS__)
    // Wraps for a size of 0, which the lists do not keep.
    const std::size_t index = (size - 1) / granule;
    if (index < classCount) {
        FreeBlock*& head = lists.heads[index];
        if (FreeBlock* const block = head) {
            head = block->next;
            return block;
        }
    }
#endif
    return AllocateFresh(size);
}

inline void RoutineMemory::Release(void* memory, std::size_t size) noexcept {
#if !defined(__SANITIZE_ADDRESS__)
    const std::size_t index = (size - 1) / granule;
    if (memory && index < classCount && lists.kept) {
        auto* const block = static_cast<FreeBlock*>(memory);
        block->next = lists.heads[index];
        lists.heads[index] = block;
        return;
    }
#endif
    ReleaseElsewhere(memory, size);
}

/// Lets allocate_shared place a routine object and its count in one RoutineMemory block.
template <class T> struct RoutineAllocator {
    using value_type = T;

    RoutineAllocator() = default;
    /// Rebinds from the allocator of another type.
    template <class U> RoutineAllocator(const RoutineAllocator<U>&) noexcept {}

    /// Room for the count of objects.
    T* allocate(std::size_t count) {
        static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
        return static_cast<T*>(RoutineMemory::Allocate(count * sizeof(T)));
    }
    /// Gives back what allocate returned for that count.
    void deallocate(T* memory, std::size_t count) noexcept { RoutineMemory::Release(memory, count * sizeof(T)); }

    /// Every instance shares the same memory.
    template <class U> bool operator==(const RoutineAllocator<U>&) const noexcept { return true; }
};

} // namespace Korvane::Coroutines
