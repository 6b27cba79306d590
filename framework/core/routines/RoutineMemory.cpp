#include "framework/core/routines/RoutineMemory.h"

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define KMT_POISON(memory, size) ASAN_POISON_MEMORY_REGION(memory, size)
#define KMT_UNPOISON(memory, size) ASAN_UNPOISON_MEMORY_REGION(memory, size)
#else
#define KMT_POISON(memory, size) ((void)(memory), (void)(size))
#define KMT_UNPOISON(memory, size) ((void)(memory), (void)(size))
#endif

namespace Korvane::Coroutines {
namespace {

// Plain, so it can still be read while the thread's other objects are destroyed after the lists.
thread_local bool listsGone = false;

// The class of a size, one past the last class for sizes the lists do not keep.
std::size_t ClassOf(std::size_t size, std::size_t granule, std::size_t classCount) {
    return size == 0 ? classCount : (size - 1) / granule;
}

} // namespace

/// Gives a thread's blocks back to the heap when the thread ends.
struct RoutineMemoryKeeper {
    RoutineMemoryKeeper();
    ~RoutineMemoryKeeper();
};

namespace {

// Made on the thread's first slow path (its first block, or a block from another thread freed on it first), so
// the lists go back to the heap when the thread ends.
void KeepLists() { static thread_local RoutineMemoryKeeper keeper; }

} // namespace

void* RoutineMemory::AllocateFresh(std::size_t size) {
    const std::size_t index = ClassOf(size, granule, classCount);
    if (index >= classCount || listsGone) return ::operator new(size);
    KeepLists();
    FreeBlock*& head = lists.heads[index];
    FreeBlock* block = head;
    if (!block) {
        void* fresh = ::operator new((index + 1) * granule);
        // The rounding's slack is poisoned, so an overrun past the asked size is still caught.
        KMT_POISON(static_cast<char*>(fresh) + size, (index + 1) * granule - size);
        return fresh;
    }
    KMT_UNPOISON(block, sizeof(FreeBlock));
    head = block->next;
    KMT_UNPOISON(block, size);
    return block;
}

void RoutineMemory::ReleaseElsewhere(void* memory, std::size_t size) noexcept {
    if (!memory) return;
    const std::size_t index = ClassOf(size, granule, classCount);
    if (index >= classCount) {
        ::operator delete(memory);
        return;
    }
    if (listsGone) {
        KMT_UNPOISON(memory, (index + 1) * granule);
        ::operator delete(memory);
        return;
    }
    KeepLists();
    FreeBlock*& head = lists.heads[index];
    auto* block = static_cast<FreeBlock*>(memory);
    KMT_UNPOISON(block, sizeof(FreeBlock));
    block->next = head;
    head = block;
    KMT_POISON(block, (index + 1) * granule);
}

RoutineMemoryKeeper::RoutineMemoryKeeper() { RoutineMemory::lists.kept = true; }

RoutineMemoryKeeper::~RoutineMemoryKeeper() {
    listsGone = true;
    RoutineMemory::lists.kept = false;
    for (std::size_t index = 0; index < RoutineMemory::classCount; ++index) {
        for (RoutineMemory::FreeBlock* block = RoutineMemory::lists.heads[index]; block;) {
            KMT_UNPOISON(block, (index + 1) * RoutineMemory::granule);
            RoutineMemory::FreeBlock* next = block->next;
            ::operator delete(block);
            block = next;
        }
        RoutineMemory::lists.heads[index] = nullptr;
    }
}

} // namespace Korvane::Coroutines
