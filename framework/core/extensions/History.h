#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace Korvane::Utilities {

/// A bounded back-and-forward history with a cursor (the page manager's back navigation). Going
/// forward to a new entry after going back forgets the entries that were ahead.
template <class T> class History {
public:
    /// An empty history keeping at most max(size, 2) entries.
    explicit History(std::int32_t size) : size(std::max(size, 2)) {}

    /// The entry at the cursor, or the default value when there is none.
    T Current() const { return index < 0 ? T{} : memory[static_cast<std::size_t>(index)]; }
    /// True when nothing is stored.
    bool IsEmpty() const { return memory.empty(); }
    /// True when the cursor can go back.
    bool HasPrevious() const { return index > 0; }
    /// True when the cursor can go forward.
    bool HasNext() const { return index < Count() - 1; }
    /// The cursor position; -1 when empty.
    std::int32_t Index() const { return index; }
    /// The largest number of entries kept.
    std::int32_t Size() const { return size; }

    /// Stores the element after the cursor (dropping what was ahead) unless it equals Current (the
    /// default value counts as current while empty),
    /// dropping the oldest entries beyond the size.
    void Next(const T& element) {
        if (element == Current()) return;
        memory.erase(memory.begin() + (index + 1), memory.end());
        memory.push_back(element);
        while (Count() > size) memory.erase(memory.begin());
        index = Count() - 1;
    }
    /// Moves one back and gives the new current entry; the default value and no move at the start.
    T Back() {
        if (!HasPrevious()) return T{};
        --index;
        return Current();
    }
    /// Moves one forward and gives the new current entry; the default value and no move at the end.
    T Forward() {
        if (!HasNext()) return T{};
        ++index;
        return Current();
    }
    /// Moves to the element's first position and gives it; the default value and no move when absent.
    T JumpTo(const T& element) {
        return JumpToMatch([&element](const T& entry) { return entry == element; });
    }
    /// Moves to the first entry that satisfies the predicate and gives it; the default value otherwise.
    T JumpTo(const std::function<bool(const T&)>& predicate) { return JumpToMatch(predicate); }
    /// Moves to position i and gives its entry; the default value and no move outside the entries.
    T JumpToIndex(std::int32_t i) {
        if (i < 0 || i >= Count()) return T{};
        index = i;
        return Current();
    }
    /// Forgets every entry.
    void Clear() {
        memory.clear();
        index = -1;
    }
    /// Every stored entry, oldest first, wherever the cursor is.
    std::span<const T> GetAll() const { return memory; }

private:
    template <class Predicate> T JumpToMatch(const Predicate& predicate) {
        const auto found = std::find_if(memory.begin(), memory.end(), predicate);
        if (found == memory.end()) return T{};
        index = static_cast<std::int32_t>(found - memory.begin());
        return Current();
    }
    std::int32_t Count() const { return static_cast<std::int32_t>(memory.size()); }

    std::vector<T> memory;
    std::int32_t index = -1;
    std::int32_t size;
};

} // namespace Korvane::Utilities
