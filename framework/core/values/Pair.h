#pragma once

#include <cstddef>
#include <functional>
#include <utility>

namespace Korvane::Utilities {

/// Two values whose order does not count: (x, y) equals (y, x) and both hash alike.
template <class T> class Pair {
public:
    /// One value.
    T a{};
    /// The other value.
    T b{};

    /// The empty pair of default values.
    Pair() = default;
    /// The pair of a and b.
    Pair(T a, T b) : a(std::move(a)), b(std::move(b)) {}

    /// True when either value equals t.
    bool Contains(const T& t) const { return a == t || b == t; }
    /// b when t equals a, otherwise a.
    const T& GetAnother(const T& t) const { return t == a ? b : a; }
    /// Equal values in the same order or crosswise.
    bool Equals(const Pair& other) const { return (a == other.a && b == other.b) || (a == other.b && b == other.a); }
    /// The same as Equals.
    bool operator==(const Pair& other) const { return Equals(other); }
    /// The hash of a plus the hash of b.
    std::size_t GetHashCode() const { return std::hash<T>{}(a) + std::hash<T>{}(b); }
};

} // namespace Korvane::Utilities

/// Hashing by the pair's own hash code.
template <class T> struct std::hash<Korvane::Utilities::Pair<T>> {
    std::size_t operator()(const Korvane::Utilities::Pair<T>& pair) const { return pair.GetHashCode(); }
};
