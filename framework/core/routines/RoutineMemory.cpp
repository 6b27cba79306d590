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

constexpr std::size_t granule = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
// Frames of the bodies that run per chip and per task stay well below this; larger ones are rare.
constexpr std::size_t classCount = 128;

struct FreeBlock {
    FreeBlock* next;
};

struct FreeLists {
    FreeBlock* heads[classCount] = {};
    ~FreeLists();
};

// Plain, so it can still be read while the thread's other objects are destroyed after the lists.
thread_local bool listsGone = false;
thread_local FreeLists lists;

FreeLists::~FreeLists() {
    listsGone = true;
    for (std::size_t index = 0; index < classCount; ++index) {
        for (FreeBlock* block = heads[index]; block;) {
            KMT_UNPOISON(block, (index + 1) * granule);
            FreeBlock* next = block->next;
            ::operator delete(block);
            block = next;
        }
        heads[index] = nullptr;
    }
}

// The class of a size, one past the last class for sizes the lists do not keep.
std::size_t ClassOf(std::size_t size) { return size == 0 ? classCount : (size - 1) / granule; }

} // namespace

void* RoutineMemory::Allocate(std::size_t size) {
    const std::size_t index = ClassOf(size);
    if (index >= classCount || listsGone) return ::operator new(size);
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

void RoutineMemory::Release(void* memory, std::size_t size) noexcept {
    if (!memory) return;
    const std::size_t index = ClassOf(size);
    if (index >= classCount) {
        ::operator delete(memory);
        return;
    }
    if (listsGone) {
        KMT_UNPOISON(memory, (index + 1) * granule);
        ::operator delete(memory);
        return;
    }
    FreeBlock*& head = lists.heads[index];
    auto* block = static_cast<FreeBlock*>(memory);
    KMT_UNPOISON(block, sizeof(FreeBlock));
    block->next = head;
    head = block;
    KMT_POISON(block, (index + 1) * granule);
}

} // namespace Korvane::Coroutines
