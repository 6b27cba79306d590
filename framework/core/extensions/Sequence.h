#pragma once

#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Korvane::Extensions {

/// A lazy sequence: it does no work until it is walked, and walking it again does the work again.
/// Each walk asks the start function for a fresh producer, which gives one element per call and none
/// at the end. A walk cannot be reset; start a new one with begin().
template <class T> class Sequence {
public:
    /// Gives the next element, or none at the end.
    using Producer = std::function<std::optional<T>()>;
    /// Makes the producer of one walk.
    using Start = std::function<Producer()>;

    /// The empty sequence.
    Sequence() : start([] { return Producer([] { return std::optional<T>(); }); }) {}
    /// A sequence whose walks come from the start function.
    explicit Sequence(Start start) : start(std::move(start)) {}

    /// One walk over the sequence.
    class iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        /// An ended walk.
        iterator() = default;
        /// The current element.
        const T& operator*() const { return *current; }
        /// The current element.
        const T* operator->() const { return &*current; }
        /// Steps to the next element.
        iterator& operator++() {
            current = (*producer)();
            return *this;
        }
        /// Steps to the next element.
        void operator++(int) { ++*this; }
        /// True when the walk has ended.
        bool operator==(std::default_sentinel_t) const { return !current.has_value(); }

    private:
        friend class Sequence;
        explicit iterator(Producer made) : producer(std::make_shared<Producer>(std::move(made))) { ++*this; }
        std::shared_ptr<Producer> producer;
        std::optional<T> current;
    };

    /// Starts a walk; its first step runs here.
    iterator begin() const { return iterator(start()); }
    /// The end of every walk.
    std::default_sentinel_t end() const { return {}; }
    /// Walks the sequence once and keeps every element.
    std::vector<T> ToVector() const {
        std::vector<T> elements;
        for (const T& element : *this) elements.push_back(element);
        return elements;
    }

private:
    Start start;
};

} // namespace Korvane::Extensions
