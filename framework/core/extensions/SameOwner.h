#pragma once

namespace Korvane::Extensions {

/// Whether two shared or weak pointers share one owner, whatever types they point at. A weak pointer keeps
/// its owner's record after the object died, so a dead entry never matches a new object; and no share is
/// taken, so a registry asked for every piece every pass moves no counts. Two empty pointers share none.
template <class A, class B> bool SameOwner(const A& a, const B& b) noexcept {
    return !a.owner_before(b) && !b.owner_before(a);
}

} // namespace Korvane::Extensions
