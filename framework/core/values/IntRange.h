#pragma once

#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

namespace Korvane::Utilities {

/// An inclusive interval of integers used in content data. The fields may hold the bounds in either
/// order; Min and Max always give the smaller and the greater.
class IntRange {
public:
    /// One bound.
    std::int32_t min = 0;
    /// The other bound.
    std::int32_t max = 0;

    /// (0, 0).
    IntRange() = default;
    /// (value, value).
    IntRange(std::int32_t value) : min(value), max(value) {}
    /// The two bounds, ordered.
    IntRange(std::int32_t min, std::int32_t max) { Set(min, max); }

    /// Stores the two bounds, ordered.
    void Set(std::int32_t first, std::int32_t second);
    /// The smaller bound.
    std::int32_t Min() const;
    /// The greater bound.
    std::int32_t Max() const;
    /// abs(max - min).
    std::int32_t Interval() const;
    /// abs(max - min) + 1.
    std::int32_t Count() const;
    /// True when Min <= value <= Max.
    bool IsInRange(std::int32_t value) const { return Min() <= value && value <= Max(); }
    /// True when either range holds a bound of the other.
    bool Overlaps(const IntRange& other) const;
    /// min + (max - min) x t in floats, t clamped into [0, 1], rounded halves to even.
    std::int32_t Lerp(float t) const;
    /// A copy.
    IntRange GetClone() const { return *this; }
    /// "(min;max)" of the fields as stored.
    std::string ToString() const;
    /// Reads the first "(a;b)" (separator ',', ';' or 'x'; signs allowed) found in the text;
    /// FormatException without one, OverflowException for a number outside 32 bits.
    static IntRange Parse(std::string_view text);

    /// Walks Min to Max ascending; Max is read again before each step.
    class iterator {
    public:
        using value_type = std::int32_t;
        using difference_type = std::ptrdiff_t;
        /// An ended walk.
        iterator() = default;
        /// The current element.
        std::int32_t operator*() const { return static_cast<std::int32_t>(current); }
        /// Steps to the next element.
        iterator& operator++() {
            ++current;
            return *this;
        }
        /// Steps to the next element.
        void operator++(int) { ++current; }
        /// True when the walk has ended.
        bool operator==(std::default_sentinel_t) const { return current > range->Max(); }

    private:
        friend class IntRange;
        iterator(const IntRange* range, std::int64_t current) : range(range), current(current) {}
        const IntRange* range = nullptr;
        std::int64_t current = 0;
    };
    /// The first value.
    iterator begin() const { return iterator(this, Min()); }
    /// The end of the walk.
    std::default_sentinel_t end() const { return {}; }
};

} // namespace Korvane::Utilities
