/*
 * Each token adds its own number to a shared list and erases it once, on disposal or destruction;
 * the weak link lets the list die first.
 */
#include "framework/ui/pages/ActiveAnimation.h"

#include <algorithm>

namespace Korvane::UI {
namespace {

std::uint64_t NextId() {
    static std::uint64_t last = 0;
    return ++last;
}

} // namespace

ActiveAnimation::ActiveAnimation(std::shared_ptr<std::vector<std::uint64_t>> owner) : list(owner), id(NextId()) {
    if (owner) owner->push_back(id);
}

ActiveAnimation::~ActiveAnimation() { Dispose(); }

void ActiveAnimation::Dispose() {
    if (disposed) return;
    disposed = true;
    if (const auto owner = list.lock()) std::erase(*owner, id);
}

} // namespace Korvane::UI
