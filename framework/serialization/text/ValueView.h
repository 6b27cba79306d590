#pragma once

#include "framework/serialization/text/ISerializable.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Korvane::Serialization {

/// The key of an entry: a text, or none for a keyless entry (an element of a list).
using Key = std::optional<std::string_view>;

namespace Detail {

template <class T> struct ListTraits : std::false_type {};
template <class T, class A> struct ListTraits<std::vector<T, A>> : std::true_type {};
template <class T, std::size_t N> struct ListTraits<std::array<T, N>> : std::true_type {};
template <class T, class A> struct ListTraits<std::deque<T, A>> : std::true_type {};
template <class T, class A> struct ListTraits<std::list<T, A>> : std::true_type {};

template <class T> struct DictionaryTraits : std::false_type {};
template <class K, class V, class C, class A> struct DictionaryTraits<std::map<K, V, C, A>> : std::true_type {};
template <class K, class V, class H, class E, class A>
struct DictionaryTraits<std::unordered_map<K, V, H, E, A>> : std::true_type {};

template <class T> struct OptionalTraits : std::false_type {};
template <class T> struct OptionalTraits<std::optional<T>> : std::true_type { using Inner = T; };

template <class T> struct SharedTraits : std::false_type { using Inner = T; };
template <class T> struct SharedTraits<std::shared_ptr<T>> : std::true_type { using Inner = T; };

template <class T>
concept Streamable = requires(std::ostream& stream, const T& value) {
    stream << value;
};

} // namespace Detail

/// True for the sequence containers that are written as lists.
template <class T> inline constexpr bool IsList = Detail::ListTraits<T>::value;
/// True for the maps that are written as dictionaries.
template <class T> inline constexpr bool IsDictionary = Detail::DictionaryTraits<T>::value;
/// True for std::optional.
template <class T> inline constexpr bool IsOptional = Detail::OptionalTraits<T>::value;
/// True for std::shared_ptr.
template <class T> inline constexpr bool IsShared = Detail::SharedTraits<T>::value;

/// A value handed to the writer: its run-time class and what the packers may ask of it.
class ValueView {
public:
    virtual ~ValueView() = default;
    /// The value's run-time class.
    virtual std::type_index Type() const = 0;
    /// The value as a T when its run-time class is exactly T, else none.
    template <class T> const T* As() const {
        return Type() == std::type_index(typeid(T)) ? static_cast<const T*>(Address()) : nullptr;
    }
    /// The value as a serializable object, or none.
    virtual const ISerializable* AsSerializable() const { return nullptr; }
    /// True for a list.
    virtual bool IsList() const { return false; }
    /// Visits the elements of a list in order; a null element is visited as none.
    virtual void ForEachElement(const std::function<void(const ValueView*)>&) const {}
    /// True for a dictionary.
    virtual bool IsDictionary() const { return false; }
    /// Visits the pairs of a dictionary whose keys are texts, in the dictionary's own order.
    virtual void ForEachPair(const std::function<void(std::string_view, const ValueView*)>&) const {}
    /// True for an enumeration.
    virtual bool IsEnumeration() const { return false; }
    /// The enumeration value as a 32-bit integer; an error when it does not fit.
    virtual std::int32_t EnumerationValue() const { throw std::logic_error("not an enumeration"); }
    /// The value's text form, for diagnostics.
    virtual std::string Text() const = 0;

protected:
    virtual const void* Address() const = 0;
};

/// Calls the visitor with a view of the value, or with none for a null value (an empty pointer or
/// optional). Texts given as character arrays or views are texts.
template <class T, class Visitor> void VisitValue(const T& value, Visitor&& visitor);

/// The view of a value of class T.
template <class T> class TypedValueView final : public ValueView {
public:
    explicit TypedValueView(const T& value) : value(value) {}

    std::type_index Type() const override {
        if constexpr (std::is_polymorphic_v<T>)
            return std::type_index(typeid(value));
        else
            return std::type_index(typeid(T));
    }
    const ISerializable* AsSerializable() const override {
        if constexpr (std::is_base_of_v<ISerializable, T>)
            return &value;
        else
            return nullptr;
    }
    bool IsList() const override { return Serialization::IsList<T>; }
    void ForEachElement(const std::function<void(const ValueView*)>& visit) const override {
        if constexpr (Serialization::IsList<T>) {
            using Element = typename T::value_type;
            for (const auto& raw : value) {
                const Element& element = raw;
                VisitValue(element, visit);
            }
        }
    }
    bool IsDictionary() const override { return Serialization::IsDictionary<T>; }
    void ForEachPair(const std::function<void(std::string_view, const ValueView*)>& visit) const override {
        if constexpr (Serialization::IsDictionary<T>) {
            if constexpr (std::is_same_v<typename T::key_type, std::string>) {
                for (const auto& pair : value)
                    VisitValue(pair.second, [&](const ValueView* view) { visit(pair.first, view); });
            }
        }
    }
    bool IsEnumeration() const override { return std::is_enum_v<T>; }
    std::int32_t EnumerationValue() const override {
        if constexpr (std::is_enum_v<T>) {
            using Underlying = std::underlying_type_t<T>;
            const auto number = static_cast<Underlying>(value);
            if (!std::in_range<std::int32_t>(number))
                throw std::overflow_error("The enumeration value does not fit a 32-bit integer");
            return static_cast<std::int32_t>(number);
        } else {
            return ValueView::EnumerationValue();
        }
    }
    std::string Text() const override {
        if constexpr (std::is_enum_v<T>) {
            return std::to_string(static_cast<long long>(value));
        } else if constexpr (Detail::Streamable<T>) {
            std::ostringstream text;
            text << value;
            return text.str();
        } else {
            return typeid(T).name();
        }
    }

protected:
    const void* Address() const override { return &value; }

private:
    const T& value;
};

template <class T, class Visitor> void VisitValue(const T& value, Visitor&& visitor) {
    if constexpr (IsShared<T>) {
        if (!value)
            visitor(static_cast<const ValueView*>(nullptr));
        else
            VisitValue(*value, visitor);
    } else if constexpr (IsOptional<T>) {
        if (!value)
            visitor(static_cast<const ValueView*>(nullptr));
        else
            VisitValue(*value, visitor);
    } else if constexpr (std::is_array_v<T> || std::is_same_v<T, std::string_view>) {
        VisitValue(std::string(value), visitor);
    } else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
        if (!value)
            visitor(static_cast<const ValueView*>(nullptr));
        else
            VisitValue(std::string(value), visitor);
    } else if constexpr (std::is_same_v<T, long long> && !std::is_same_v<long long, std::int64_t>) {
        VisitValue(static_cast<std::int64_t>(value), visitor);
    } else {
        const TypedValueView<T> view(value);
        visitor(static_cast<const ValueView*>(&view));
    }
}

/// The type a reader asks for, described for the packers' suitability tests. For a shared pointer
/// it is the pointed-to class.
struct RequestedType {
    std::type_index type;
    bool isSerializable = false;
    bool isEnumeration = false;
    bool isList = false;
    bool isDictionary = false;

    /// The description of K.
    template <class K> static const RequestedType& Of() {
        using Class = typename Detail::SharedTraits<K>::Inner;
        static const RequestedType requested{std::type_index(typeid(Class)), std::is_base_of_v<ISerializable, Class>,
                                             std::is_enum_v<K>, Serialization::IsList<K>,
                                             Serialization::IsDictionary<K>};
        return requested;
    }
};

} // namespace Korvane::Serialization
