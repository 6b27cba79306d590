#pragma once

#include <cstddef>

namespace Korvane::Coroutines {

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
};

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
