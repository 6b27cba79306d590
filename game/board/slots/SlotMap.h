#pragma once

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
/// a lookup by index; it is rebuilt at the first lookup after the set of coordinates changed. A
/// slot assigned to an existing coordinate needs no rebuild: the grid points at the tree's entries.
class SlotMap : public std::map<Korvane::Utilities::int2, std::shared_ptr<Slot>, CoordinateOrder> {
public:
    /// The tree the map extends.
    using Tree = std::map<Korvane::Utilities::int2, std::shared_ptr<Slot>, CoordinateOrder>;

    SlotMap() = default;
    /// A copy of the other's slots with a grid of its own.
    SlotMap(const SlotMap& other) : Tree(other) {}
    /// Takes the other's slots; both grids are rebuilt at their next lookup.
    SlotMap(SlotMap&& other) noexcept : Tree(std::move(other)) { other.Changed(); }
    /// Copies the other's slots.
    SlotMap& operator=(const SlotMap& other) {
        Tree::operator=(other);
        Changed();
        return *this;
    }
    /// Takes the other's slots.
    SlotMap& operator=(SlotMap&& other) noexcept {
        Tree::operator=(std::move(other));
        Changed();
        other.Changed();
        return *this;
    }

    /// The entry of a coordinate, made empty when there is none.
    mapped_type& operator[](const key_type& coordinate) {
        Changed();
        return Tree::operator[](coordinate);
    }
    /// Adds an entry unless its coordinate has one.
    template <class... Arguments> std::pair<iterator, bool> emplace(Arguments&&... arguments) {
        Changed();
        return Tree::emplace(std::forward<Arguments>(arguments)...);
    }
    /// Adds an entry unless its coordinate has one.
    std::pair<iterator, bool> insert(const value_type& entry) {
        Changed();
        return Tree::insert(entry);
    }
    /// Takes the entry of a coordinate away; gives how many were taken.
    size_type erase(const key_type& coordinate) {
        Changed();
        return Tree::erase(coordinate);
    }
    /// Takes an entry away.
    iterator erase(const_iterator entry) {
        Changed();
        return Tree::erase(entry);
    }
    /// Takes an entry away.
    iterator erase(iterator entry) {
        Changed();
        return Tree::erase(entry);
    }
    /// Takes every entry away.
    void clear() noexcept {
        Changed();
        Tree::clear();
    }

    /// The slot at a coordinate, or none; the null coordinate raises NullReferenceException as the
    /// tree's order does.
    const std::shared_ptr<Slot>& Find(Korvane::Utilities::int2 coordinate) const;

private:
    void Changed() { gridReady = false; }
    void BuildGrid() const;

    // Boards are small; a map spread wider than this keeps to the tree.
    static constexpr std::int64_t largestGrid = 1 << 16;

    mutable std::vector<const std::shared_ptr<Slot>*> grid;
    mutable std::int32_t left = 0;
    mutable std::int32_t bottom = 0;
    mutable std::int32_t width = 0;
    mutable std::int32_t height = 0;
    mutable bool gridReady = false;
    mutable bool gridUsed = false;
};

} // namespace KMatchThree::Core
