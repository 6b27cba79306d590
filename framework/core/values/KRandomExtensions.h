#pragma once

#include "framework/core/values/FloatRange.h"
#include "framework/core/values/IntRange.h"
#include "framework/core/values/KRandom.h"

#include <iterator>
#include <memory>
#include <ranges>
#include <string>

namespace Korvane::Utilities {

/// Random choices from collections and random texts. A missing generator means KRandom::main.
class KRandomExtensions {
public:
    /// The element at the integer Range (0, count - 1) of the generator, in the collection's order;
    /// the default value for an empty collection, without drawing. With a key the choice is
    /// repeatable and leaves the generator alone.
    template <std::ranges::forward_range Collection>
    static std::ranges::range_value_t<Collection> GetRandom(const Collection& collection,
                                                            const std::shared_ptr<KRandom>& random = nullptr,
                                                            KRandom::Key key = std::nullopt) {
        const auto count = std::ranges::distance(collection);
        if (count == 0) return {};
        const std::int32_t index = Generator(random).Range(0, static_cast<std::int32_t>(count) - 1, key);
        return *std::ranges::next(std::ranges::begin(collection), index);
    }

    /// GetRandom, then that element is removed from the collection and given back.
    template <class Collection>
    static typename Collection::value_type GrabRandom(Collection& collection,
                                                      const std::shared_ptr<KRandom>& random = nullptr,
                                                      KRandom::Key key = std::nullopt) {
        if (collection.empty()) return {};
        const std::int32_t index =
            Generator(random).Range(0, static_cast<std::int32_t>(std::size(collection)) - 1, key);
        const auto position = std::next(collection.begin(), index);
        typename Collection::value_type element = std::move(*position);
        collection.erase(position);
        return element;
    }

    /// length characters drawn from letters and digits, one stream draw each; the empty text for
    /// length <= 0.
    static std::string GenerateKey(const std::shared_ptr<KRandom>& random, std::int32_t length);

private:
    static KRandom& Generator(const std::shared_ptr<KRandom>& random) { return random ? *random : *KRandom::main(); }
};

/// Draws inside content ranges, from the range's fields as stored.
class KRandomExtensionsForEngine {
public:
    /// random.Range (range.min, range.max, key).
    static float Range(KRandom& random, const FloatRange& range, KRandom::Key key = std::nullopt) {
        return random.Range(range.min, range.max, key);
    }
    /// random.Range (range.min, range.max, key).
    static std::int32_t Range(KRandom& random, const IntRange& range, KRandom::Key key = std::nullopt) {
        return random.Range(range.min, range.max, key);
    }
};

} // namespace Korvane::Utilities
