#pragma once

#include "framework/core/diagnostics/Exceptions.h"
#include "framework/core/extensions/IDefault.h"
#include "framework/core/extensions/Sequence.h"
#include "framework/core/guards/DelayedAccess.h"
#include "framework/core/routines/Enumerator.h"
#include "framework/core/values/KMath.h"
#include "framework/core/values/KRandom.h"

#include <algorithm>
#include <any>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Korvane::Extensions {

/// Generic operations on sequences, dictionaries and lists. The lazy operations take a copy of their
/// source when called and do their work when walked, again for every walk.
class ExtensionsIEnumerator {
public:
    /// An untyped sequence: elements of any type, nested sequences among them.
    using AnySequence = std::vector<std::any>;

    // Lazy sequences.

    /// The elements that hold a T, in order.
    template <class T> static Sequence<T> CastIfPossible(const AnySequence& collection) {
        return Filtered<std::any, T>(collection, [](const std::any& element) -> std::optional<T> {
            if (const T* value = std::any_cast<T>(&element)) return *value;
            return std::nullopt;
        });
    }
    /// The shared objects that are a T, in order.
    template <class T, class Base>
    static Sequence<std::shared_ptr<T>> CastIfPossible(const std::vector<std::shared_ptr<Base>>& collection) {
        return Filtered<std::shared_ptr<Base>, std::shared_ptr<T>>(
            collection, [](const std::shared_ptr<Base>& element) -> std::optional<std::shared_ptr<T>> {
                if (auto cast = std::dynamic_pointer_cast<T>(element)) return cast;
                return std::nullopt;
            });
    }
    /// The elements that hold a T, with every element that is itself an untyped sequence (and no T)
    /// replaced by its own Collect, depth first; other elements are skipped.
    template <class T> static Sequence<T> Collect(const AnySequence& collection) {
        auto source = std::make_shared<const AnySequence>(collection);
        return Sequence<T>([source] {
            // An explicit stack of positions instead of recursion, so deep nesting cannot overflow.
            auto stack = std::make_shared<std::vector<std::pair<const AnySequence*, std::size_t>>>();
            stack->push_back({source.get(), 0});
            return typename Sequence<T>::Producer([source, stack]() -> std::optional<T> {
                while (!stack->empty()) {
                    auto& [list, position] = stack->back();
                    if (position >= list->size()) {
                        stack->pop_back();
                        continue;
                    }
                    const std::any& element = (*list)[position++];
                    if (const T* value = std::any_cast<T>(&element)) return *value;
                    if (const auto* nested = std::any_cast<AnySequence>(&element)) stack->push_back({nested, 0});
                }
                return std::nullopt;
            });
        });
    }
    /// The values of type T that an enumerator yields, with every yielded routine flattened in place,
    /// depth first; other values (wait objects among them) are skipped. The enumerator is stepped as the walk goes, so
    /// a second walk finds it ended.
    template <class T> static Sequence<T> Collect(Korvane::Enumerator enumerator) {
        return Sequence<T>([enumerator] {
            auto stack = std::make_shared<std::vector<Korvane::Enumerator>>(1, enumerator);
            return typename Sequence<T>::Producer([stack]() -> std::optional<T> {
                while (!stack->empty()) {
                    Korvane::Enumerator top = stack->back();
                    if (!top.MoveNext()) {
                        stack->pop_back();
                        continue;
                    }
                    const Korvane::YieldValue& value = top.Current();
                    if (const T* wanted = std::get_if<T>(&value)) return *wanted;
                    if (IsRoutineBody(value)) stack->push_back(std::get<Korvane::Enumerator>(value));
                }
                return std::nullopt;
            });
        });
    }
    /// The elements that are not null.
    template <std::ranges::input_range Collection> static auto NotNull(const Collection& collection) {
        using T = std::ranges::range_value_t<Collection>;
        return Filtered<T, T>(collection, [](const T& element) -> std::optional<T> {
            if (element == nullptr) return std::nullopt;
            return element;
        });
    }
    /// Each element, after the initializer was called on it just before it is given.
    template <std::ranges::input_range Collection, class Initializer>
    static auto Initialize(const Collection& collection, Initializer initializer) {
        using T = std::ranges::range_value_t<Collection>;
        return Filtered<T, T>(collection, [initializer](const T& element) -> std::optional<T> {
            initializer(element);
            return element;
        });
    }
    /// Each element whose key was not seen before in this walk; the first of every key wins.
    template <std::ranges::input_range Collection, class KeySelector>
    static auto DistinctBy(const Collection& collection, KeySelector keySelector) {
        using T = std::ranges::range_value_t<Collection>;
        using Key = std::decay_t<std::invoke_result_t<KeySelector, const T&>>;
        auto source =
            std::make_shared<const std::vector<T>>(std::ranges::begin(collection), std::ranges::end(collection));
        return Sequence<T>([source, keySelector] {
            auto seen = std::make_shared<std::vector<Key>>();
            auto position = std::make_shared<std::size_t>(0);
            return typename Sequence<T>::Producer([source, keySelector, seen, position]() -> std::optional<T> {
                while (*position < source->size()) {
                    const T& element = (*source)[(*position)++];
                    Key key = keySelector(element);
                    if (std::find(seen->begin(), seen->end(), key) != seen->end()) continue;
                    seen->push_back(std::move(key));
                    return element;
                }
                return std::nullopt;
            });
        });
    }
    /// The elements that the other collection does not hold.
    template <std::ranges::input_range Collection, std::ranges::input_range Excluded>
    static auto Exclude(const Collection& collection, const Excluded& excluded) {
        using T = std::ranges::range_value_t<Collection>;
        auto other = std::make_shared<const std::vector<T>>(std::ranges::begin(excluded), std::ranges::end(excluded));
        return Filtered<T, T>(collection, [other](const T& element) -> std::optional<T> {
            if (std::find(other->begin(), other->end(), element) != other->end()) return std::nullopt;
            return element;
        });
    }
    /// The elements in an order drawn from the generator (KRandom::main when none) at the first step
    /// of each walk: from the last position down to 1, position i is exchanged with the position
    /// Range (0, i - 1). A non-empty key draws from the generator's NewRandom (key) instead, so the
    /// given generator does not move.
    template <std::ranges::input_range Collection>
    static auto Shuffle(const Collection& collection, std::shared_ptr<Utilities::KRandom> random = nullptr,
                        std::optional<std::string> key = std::nullopt) {
        using T = std::ranges::range_value_t<Collection>;
        auto source =
            std::make_shared<const std::vector<T>>(std::ranges::begin(collection), std::ranges::end(collection));
        return Sequence<T>([source, random, key] {
            std::shared_ptr<Utilities::KRandom> generator = random ? random : Utilities::KRandom::main();
            if (key && !key->empty()) generator = generator->NewRandom(*key);
            auto order = std::make_shared<std::vector<std::size_t>>(source->size());
            for (std::size_t i = 0; i < order->size(); ++i) (*order)[i] = i;
            for (std::size_t i = order->size() > 0 ? order->size() - 1 : 0; i >= 1; --i) {
                const auto j = static_cast<std::size_t>(generator->Range(0, static_cast<std::int32_t>(i) - 1));
                std::swap((*order)[i], (*order)[j]);
            }
            auto position = std::make_shared<std::size_t>(0);
            return typename Sequence<T>::Producer([source, order, position]() -> std::optional<T> {
                if (*position >= order->size()) return std::nullopt;
                return (*source)[(*order)[(*position)++]];
            });
        });
    }

    // Queries.

    /// True for an empty collection.
    template <std::ranges::range Collection> static bool IsEmpty(const Collection& collection) {
        return std::ranges::empty(collection);
    }
    /// True when some element is not null.
    template <std::ranges::range Collection> static bool HasElements(const Collection& collection) {
        for (const auto& element : collection)
            if (!IsNullValue(element)) return true;
        return false;
    }
    /// True when some shared object is a T (or derived from it).
    template <class T, class Base> static bool ContainsType(const std::vector<std::shared_ptr<Base>>& collection) {
        return std::any_of(collection.begin(), collection.end(), [](const std::shared_ptr<Base>& element) {
            return dynamic_cast<T*>(element.get()) != nullptr;
        });
    }
    /// The number of elements that pass the filter, by position.
    template <class Collection, class Filter> static std::int32_t Count(const Collection& collection, Filter filter) {
        std::int32_t count = 0;
        for (std::size_t i = 0; i < std::size(collection); ++i)
            if (filter(collection[i])) ++count;
        return count;
    }
    /// The first position of the value, or -1.
    template <class Collection, class T> static std::int32_t IndexOf(const Collection& array, const T& value) {
        const auto found = std::find(std::begin(array), std::end(array), value);
        return found == std::end(array) ? -1 : static_cast<std::int32_t>(std::distance(std::begin(array), found));
    }
    /// The first element that holds a T, or the default value.
    template <class T> static T CastOne(const AnySequence& collection) {
        for (const std::any& element : collection)
            if (const T* value = std::any_cast<T>(&element)) return *value;
        return T{};
    }
    /// The first shared object that is a T, or none.
    template <class T, class Base>
    static std::shared_ptr<T> CastOne(const std::vector<std::shared_ptr<Base>>& collection) {
        for (const auto& element : collection)
            if (auto cast = std::dynamic_pointer_cast<T>(element)) return cast;
        return nullptr;
    }
    /// No filters: the first element. Otherwise the filters are tried in order, each against the whole
    /// sequence, and the first element found by the earliest filter that finds a non-default one is
    /// given; the default value when none does.
    template <std::ranges::range Collection>
    static std::ranges::range_value_t<Collection> FirstOrDefaultFiltered(
        const Collection& collection,
        const std::vector<std::function<bool(const std::ranges::range_value_t<Collection>&)>>& filters = {}) {
        using T = std::ranges::range_value_t<Collection>;
        if (filters.empty()) {
            for (const T& element : collection) return element;
            return T{};
        }
        for (const auto& filter : filters)
            for (const T& element : collection)
                if (filter(element)) {
                    if (!(element == T{})) return element;
                    break;
                }
        return T{};
    }
    /// With a predicate: the first element satisfying it, otherwise the first element marked as
    /// default on the way, otherwise the default value. Without one: the first marked element, else the
    /// first element, else the default value.
    template <std::ranges::range Collection>
    static std::ranges::range_value_t<Collection>
    IDefaultOrFirst(const Collection& collection,
                    const std::function<bool(const std::ranges::range_value_t<Collection>&)>& predicate = nullptr) {
        using T = std::ranges::range_value_t<Collection>;
        std::optional<T> marked;
        std::optional<T> first;
        for (const T& element : collection) {
            if (!first) first = element;
            if (!marked && IsMarkedDefault(element)) marked = element;
            if (predicate && predicate(element)) return element;
        }
        if (marked) return *marked;
        if (!predicate && first) return *first;
        return T{};
    }
    /// The element with the greatest selected value; the earliest on ties; the default value for none.
    template <std::ranges::range Collection, class Selector>
    static std::ranges::range_value_t<Collection> GetMax(const Collection& collection, Selector selector) {
        return Extreme(collection, selector, 1);
    }
    /// The element with the smallest selected value; the earliest on ties; the default value for none.
    template <std::ranges::range Collection, class Selector>
    static std::ranges::range_value_t<Collection> GetMin(const Collection& collection, Selector selector) {
        return Extreme(collection, selector, -1);
    }
    /// Every element whose selected value equals the greatest one, in order.
    template <std::ranges::range Collection, class Selector>
    static std::vector<std::ranges::range_value_t<Collection>> GetAllMax(const Collection& collection,
                                                                         Selector selector) {
        using T = std::ranges::range_value_t<Collection>;
        using Value = std::decay_t<std::invoke_result_t<Selector, const T&>>;
        std::vector<T> all;
        std::optional<Value> best;
        for (const T& element : collection) {
            Value value = selector(element);
            const int order = best ? KMath::Compare(value, *best) : 1;
            if (order > 0) {
                all.clear();
                best = std::move(value);
            }
            if (order >= 0) all.push_back(element);
        }
        return all;
    }

    // Actions.

    /// Calls the action on every element in order.
    template <std::ranges::range Collection, class Action>
    static void ForEach(const Collection& collection, Action action) {
        for (const auto& element : collection) action(element);
    }
    /// For each action in turn, a full pass calling it on every element.
    template <std::ranges::range Collection, class... Actions>
    static void ForEachConsistently(const Collection& collection, Actions... actions) {
        (ForEach(collection, actions), ...);
    }
    /// Calls the action on every pair of positions i < j: (0,1), (0,2) ... (1,2) ...
    template <class Collection, class Action> static void ForEachPair(const Collection& collection, Action action) {
        const std::size_t count = std::size(collection);
        for (std::size_t i = 0; i + 1 < count; ++i)
            for (std::size_t j = i + 1; j < count; ++j) action(collection[i], collection[j]);
    }

    // Dictionaries.

    /// The value under the key, or the default value; the key is not added.
    template <class Map>
    static typename Map::mapped_type Get(const Map& dictionary, const typename Map::key_type& key) {
        const auto found = dictionary.find(key);
        return found == dictionary.end() ? typename Map::mapped_type{} : found->second;
    }
    /// Replaces or adds the value under the key.
    template <class Map>
    static void Set(Map& dictionary, const typename Map::key_type& key, typename Map::mapped_type value) {
        dictionary.insert_or_assign(key, std::move(value));
    }
    /// The first key, in the dictionary's order, whose stored value is not null and equals the value;
    /// the default key otherwise.
    template <class Map>
    static typename Map::key_type GetKey(const Map& dictionary, const typename Map::mapped_type& value) {
        for (const auto& [key, stored] : dictionary)
            if (!IsNullValue(stored) && stored == value) return key;
        return typename Map::key_type{};
    }
    /// Sets every pair in order; a later pair replaces an earlier one of the same key.
    template <class Map, std::ranges::range Pairs> static void AddPairs(Map& dictionary, const Pairs& pairs) {
        for (const auto& [key, value] : pairs) dictionary.insert_or_assign(key, value);
    }
    /// A new dictionary of the pairs for which the condition is false; the given one is unchanged.
    template <class Map, class Condition> static Map RemoveAll(const Map& dictionary, Condition condition) {
        Map kept;
        for (const auto& pair : dictionary)
            if (!condition(pair)) kept.insert_or_assign(pair.first, pair.second);
        return kept;
    }
    /// A new dictionary of the pairs; later duplicates replace earlier ones.
    template <class Map, std::ranges::range Pairs> static Map ToDictionary(const Pairs& pairs) {
        Map dictionary;
        AddPairs(dictionary, pairs);
        return dictionary;
    }
    /// A new dictionary from each selected key to its element; later duplicates replace earlier ones.
    template <class Map, std::ranges::range Collection, class KeySelector>
    static Map ToDictionaryKey(const Collection& collection, KeySelector keySelector) {
        Map dictionary;
        for (const auto& element : collection) dictionary.insert_or_assign(keySelector(element), element);
        return dictionary;
    }
    /// A new dictionary from each element to its selected value; later duplicates replace earlier ones.
    template <class Map, std::ranges::range Collection, class ValueSelector>
    static Map ToDictionaryValue(const Collection& collection, ValueSelector valueSelector) {
        Map dictionary;
        for (const auto& element : collection) dictionary.insert_or_assign(element, valueSelector(element));
        return dictionary;
    }
    /// Empties the dictionary, then sets the pairs.
    template <class Map, std::ranges::range Pairs>
    requires requires(Map map) { typename Map::mapped_type; }
    static void Reuse(Map& dictionary, const Pairs& pairs) {
        dictionary.clear();
        AddPairs(dictionary, pairs);
    }

    // Lists.

    /// Empties the list and appends the elements.
    template <class T, std::ranges::range Elements> static void Reuse(std::vector<T>& list, const Elements& elements) {
        list.clear();
        for (const auto& element : elements) list.push_back(element);
    }
    /// Removes the first occurrence of each given element, in the order given.
    template <class T, std::ranges::range Elements>
    static void RemoveRange(std::vector<T>& list, const Elements& elements) {
        for (const auto& element : elements) {
            const auto found = std::find(list.begin(), list.end(), element);
            if (found != list.end()) list.erase(found);
        }
    }
    /// Removes and gives the first element that passes the filter (the first at all without one);
    /// the default value when nothing passes.
    template <class Collection>
    static typename Collection::value_type
    Grab(Collection& collection, const std::function<bool(const typename Collection::value_type&)>& filter = nullptr) {
        for (auto position = collection.begin(); position != collection.end(); ++position) {
            if (filter && !filter(*position)) continue;
            typename Collection::value_type element = std::move(*position);
            collection.erase(position);
            return element;
        }
        return typename Collection::value_type{};
    }
    /// Sorts in place by the values the valuer gives; not stable.
    template <class T, class Valuer> static void Sort(std::vector<T>& list, Valuer valuer) {
        std::sort(list.begin(), list.end(),
                  [&valuer](const T& a, const T& b) { return KMath::Compare(valuer(a), valuer(b)) < 0; });
    }
    /// Exchanges two entries; std::out_of_range naming "index1" or "index2" outside the list.
    template <class T> static void Swap(std::vector<T>& list, std::size_t index1, std::size_t index2) {
        if (index1 >= list.size()) throw std::out_of_range("index1");
        if (index2 >= list.size()) throw std::out_of_range("index2");
        if (index1 != index2) std::swap(list[index1], list[index2]);
    }
    /// Every element of the sequence in a list.
    template <std::ranges::range Collection>
    static std::vector<std::ranges::range_value_t<Collection>> ToCollection(const Collection& collection) {
        return {std::ranges::begin(collection), std::ranges::end(collection)};
    }

    /// Every remaining value of the enumerator; afterwards the enumerator is reset when it can be (an
    /// error of the reset is ignored).
    static std::vector<Korvane::YieldValue> ToList(Korvane::Enumerator enumerator);

    // Routines.

    /// A routine that runs a whole routine tree, nested routines included, as far as the gate allows
    /// in one frame: it waits one frame each time the gate grants access (and each time a nested tree
    /// does), and other yields (wait objects, nothing) take no time. Without a gate the tree runs to its end in the
    /// first step.
    static Korvane::Enumerator Complete(Korvane::Enumerator routine,
                                        std::shared_ptr<Utilities::DelayedAccess> gate = nullptr);

private:
    // True when the yield is a routine body. Wait objects are enumerators too, but they count time
    // rather than steps: running one through would spin without time passing.
    static bool IsRoutineBody(const Korvane::YieldValue& value);
    template <class From, class To, std::ranges::input_range Collection, class Step>
    static Sequence<To> Filtered(const Collection& collection, Step step) {
        auto source =
            std::make_shared<const std::vector<From>>(std::ranges::begin(collection), std::ranges::end(collection));
        return Sequence<To>([source, step] {
            auto position = std::make_shared<std::size_t>(0);
            return typename Sequence<To>::Producer([source, step, position]() -> std::optional<To> {
                while (*position < source->size())
                    if (std::optional<To> value = step((*source)[(*position)++])) return value;
                return std::nullopt;
            });
        });
    }
    template <class T> static bool IsNullValue(const T& value) {
        if constexpr (requires { value == nullptr; })
            return value == nullptr;
        else
            return false;
    }
    template <class T> static bool IsMarkedDefault(const T& element) {
        if constexpr (requires { element.get(); }) {
            const auto* marked = dynamic_cast<const Utilities::IDefault*>(element.get());
            return marked && marked->isDefault();
        } else if constexpr (std::is_polymorphic_v<T>) {
            const auto* marked = dynamic_cast<const Utilities::IDefault*>(&element);
            return marked && marked->isDefault();
        } else {
            return false;
        }
    }
    template <class Collection, class Selector>
    static std::ranges::range_value_t<Collection> Extreme(const Collection& collection, Selector selector,
                                                          int direction) {
        using T = std::ranges::range_value_t<Collection>;
        using Value = std::decay_t<std::invoke_result_t<Selector, const T&>>;
        std::optional<T> best;
        std::optional<Value> bestValue;
        for (const T& element : collection) {
            Value value = selector(element);
            if (!best || KMath::Compare(value, *bestValue) == direction) {
                best = element;
                bestValue = std::move(value);
            }
        }
        return best ? *best : T{};
    }
};

} // namespace Korvane::Extensions
