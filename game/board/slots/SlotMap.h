#pragma once

#include "framework/core/routines/RoutineMemory.h"
#include "framework/core/values/Int2.h"

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace KMatchThree::Core {

class Slot;

/// Orders coordinates column by column, each from the bottom up, so every walk over a board's
/// slots is the same on every run.
struct CoordinateOrder {
    /// Whether a comes before b.
    bool operator()(const Korvane::Utilities::int2& a, const Korvane::Utilities::int2& b) const {
        return a.X() != b.X() ? a.X() < b.X() : a.Y() < b.Y();
    }
};

/// Slots by coordinate, walked in coordinate order. The rules look slots up by coordinate far more
/// often than they add or take them, so a grid of the tree's entries over the slots' bounds answers
/// a lookup by index, and a list of the same entries in coordinate order serves the walks over every
/// slot; both are rebuilt at the first use after the set of coordinates changed. The tree is private
/// and every operation that adds or takes an entry marks them stale, so no mutator can leave them
/// behind. A slot assigned to an existing coordinate needs no rebuild: both point at the tree's entries.
class SlotMap {
    // A level start enters every slot of its board in one burst and its end lets them all go: the tree's entries
    // wait in the routine lists between starts instead of going through the heap.
    using Tree = std::map<
        Korvane::Utilities::int2, std::shared_ptr<Slot>, CoordinateOrder,
        Korvane::Coroutines::RoutineAllocator<std::pair<const Korvane::Utilities::int2, std::shared_ptr<Slot>>>>;

public:
    /// A coordinate.
    using key_type = Tree::key_type;
    /// A slot.
    using mapped_type = Tree::mapped_type;
    /// A coordinate and its slot.
    using value_type = Tree::value_type;
    /// A count of entries.
    using size_type = Tree::size_type;
    /// Walks the entries in coordinate order; the slots may be reassigned through it.
    using iterator = Tree::iterator;
    /// Walks the entries in coordinate order.
    using const_iterator = Tree::const_iterator;

    SlotMap() = default;
    /// A copy of the other's slots with a grid of its own.
    SlotMap(const SlotMap& other) : tree(other.tree) {}
    /// Takes the other's slots; both grids are rebuilt at their next lookup.
    SlotMap(SlotMap&& other) noexcept : tree(std::move(other.tree)) { other.Changed(); }
    /// Copies the other's slots.
    SlotMap& operator=(const SlotMap& other) {
        tree = other.tree;
        Changed();
        return *this;
    }
    /// Takes the other's slots.
    SlotMap& operator=(SlotMap&& other) noexcept {
        tree = std::move(other.tree);
        Changed();
        other.Changed();
        return *this;
    }

    /// The first entry in coordinate order.
    iterator begin() noexcept { return tree.begin(); }
    /// The first entry in coordinate order.
    const_iterator begin() const noexcept { return tree.begin(); }
    /// Past the last entry.
    iterator end() noexcept { return tree.end(); }
    /// Past the last entry.
    const_iterator end() const noexcept { return tree.end(); }
    /// The number of entries.
    size_type size() const noexcept { return tree.size(); }
    /// Whether there is no entry.
    bool empty() const noexcept { return tree.empty(); }
    /// The entry of a coordinate, or the end.
    iterator find(const key_type& coordinate) { return tree.find(coordinate); }
    /// The entry of a coordinate, or the end.
    const_iterator find(const key_type& coordinate) const { return tree.find(coordinate); }
    /// Whether a coordinate has an entry.
    bool contains(const key_type& coordinate) const { return tree.contains(coordinate); }
    /// How many entries a coordinate has: none or one.
    size_type count(const key_type& coordinate) const { return tree.count(coordinate); }

    /// The entry of a coordinate, made empty when there is none.
    mapped_type& operator[](const key_type& coordinate) {
        Changed();
        return tree[coordinate];
    }
    /// Adds an entry unless its coordinate has one.
    template <class... Arguments> std::pair<iterator, bool> emplace(Arguments&&... arguments) {
        Changed();
        return tree.emplace(std::forward<Arguments>(arguments)...);
    }
    /// Adds an entry unless its coordinate has one.
    std::pair<iterator, bool> insert(const value_type& entry) {
        Changed();
        return tree.insert(entry);
    }
    /// Takes the entry of a coordinate away; gives how many were taken.
    size_type erase(const key_type& coordinate) {
        Changed();
        return tree.erase(coordinate);
    }
    /// Takes an entry away; gives the entry after it.
    iterator erase(const_iterator entry) {
        Changed();
        return tree.erase(entry);
    }
    /// Takes an entry away; gives the entry after it.
    iterator erase(iterator entry) {
        Changed();
        return tree.erase(entry);
    }
    /// Takes every entry away.
    void clear() noexcept {
        Changed();
        tree.clear();
    }

    /// The slot at a coordinate, or none; the null coordinate raises NullReferenceException as the
    /// tree's order does.
    const std::shared_ptr<Slot>& Find(Korvane::Utilities::int2 coordinate) const {
        return Find(coordinate.X(), coordinate.Y());
    }
    /// The slot at a column and row, or none: Find for loops that step through the grid in plain
    /// numbers, which spares them building a coordinate for every cell they look at.
    const std::shared_ptr<Slot>& Find(std::int32_t x, std::int32_t y) const {
        // The rules look up a few cells around every slot they examine: the grid's answer stays inline.
        if (!gridReady || !gridUsed) [[unlikely]]
            return FindSlow(x, y);
        const std::int64_t column = static_cast<std::int64_t>(x) - left;
        const std::int64_t row = static_cast<std::int64_t>(y) - bottom;
        if (column < 0 || row < 0 || column >= width || row >= height) return none;
        const auto* entry = grid[static_cast<std::size_t>(row * width + column)];
        return entry ? *entry : none;
    }

    /// The entries in coordinate order. Every gravity pass, search and turn walks every slot, and a
    /// list spares them the tree's steps. It holds while the generation stays: a walk whose steps
    /// may add or take entries walks the map itself.
    const std::vector<const value_type*>& Entries() const {
        if (!gridReady) [[unlikely]]
            BuildGrid();
        return ordered;
    }

    /// A value that is another one after every change of the entries, and in every copy: two equal
    /// values of one map mean the same coordinates with the same slots.
    std::uint64_t Generation() const { return generation; }

private:
    void Changed() {
        gridReady = false;
        generation = ++generations;
    }
    void BuildGrid() const;
    // Find after a change of the coordinates, or on a map too wide for the grid.
    const std::shared_ptr<Slot>& FindSlow(std::int32_t x, std::int32_t y) const;

    static inline const std::shared_ptr<Slot> none;
    static inline std::uint64_t generations = 0;

    // Boards are small; a map spread wider than this keeps to the tree.
    static constexpr std::int64_t largestGrid = 1 << 16;

    Tree tree;
    mutable std::vector<const std::shared_ptr<Slot>*> grid;
    mutable std::vector<const value_type*> ordered;
    mutable std::int32_t left = 0;
    mutable std::int32_t bottom = 0;
    mutable std::int32_t width = 0;
    mutable std::int32_t height = 0;
    mutable bool gridReady = false;
    mutable bool gridUsed = false;
    std::uint64_t generation = ++generations;
};

} // namespace KMatchThree::Core
