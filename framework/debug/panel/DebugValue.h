#pragma once

#include "framework/debug/variables/DebugVariable.h"

#include <any>
#include <functional>
#include <locale>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>

namespace Korvane::DebugTools {

/// A value handed to the debug panel: absent, or an object with its run-time type and its text form.
/// Texts of every spelling count as one text type, callables as one action type and every debug
/// variable as a variable, so the message kinds can tell them apart from other values.
class DebugValue {
public:
    using Action = std::function<void()>;

    /// The absent value.
    DebugValue() = default;

    /// Wraps any value; null pointers, empty optionals and nullptr are the absent value.
    template <class T> static DebugValue Of(T&& value) {
        using V = std::remove_cvref_t<T>;
        if constexpr (std::is_same_v<V, DebugValue>) {
            return std::forward<T>(value);
        } else if constexpr (std::is_same_v<V, std::nullptr_t> || std::is_same_v<V, std::nullopt_t>) {
            return {};
        } else if constexpr (std::is_convertible_v<const V&, std::string_view>) {
            if constexpr (std::is_pointer_v<V>)
                if (!value) return {};
            std::string text{std::string_view(value)};
            return DebugValue(typeid(std::string), std::any(text), text);
        } else if constexpr (std::is_same_v<V, Action>) {
            if (!value) return {};
            return DebugValue(typeid(Action), std::any(Action(std::forward<T>(value))), {});
        } else if constexpr (std::is_invocable_v<V&> && !IsPointer<V>::value) {
            return DebugValue(typeid(Action), std::any(Action(std::forward<T>(value))), {});
        } else if constexpr (IsOptional<V>::value) {
            return value ? Of(*value) : DebugValue();
        } else if constexpr (IsPointer<V>::value) {
            if (!value) return {};
            using Pointee = typename V::element_type;
            if constexpr (std::is_base_of_v<DebugVariableBase, Pointee>) {
                return DebugValue(typeid(DebugVariableBase),
                                  std::any(std::shared_ptr<DebugVariableBase>(std::forward<T>(value))), {});
            } else {
                return DebugValue(typeid(V), std::any(V(std::forward<T>(value))), TextOf(*value));
            }
        } else {
            std::string text = TextOf(value);
            return DebugValue(typeid(V), std::any(V(std::forward<T>(value))), std::move(text));
        }
    }

    /// False for the absent value.
    bool HasValue() const { return object.has_value(); }
    /// The run-time type (texts: std::string; callables: Action; variables: DebugVariableBase).
    std::type_index Type() const { return type; }
    /// The wrapped object.
    const std::any& Object() const { return object; }
    /// The text form of the object (empty for actions and variables).
    const std::string& Text() const { return text; }

    /// The platform's text form of a value: "True"/"False" for flags, the stream form otherwise,
    /// independent of the locale.
    template <class V> static std::string TextOf(const V& value) {
        if constexpr (std::is_same_v<V, bool>) {
            return value ? "True" : "False";
        } else if constexpr (requires(std::ostream & stream) { stream << value; }) {
            std::ostringstream stream;
            stream.imbue(std::locale::classic());
            stream << value;
            return stream.str();
        } else {
            return typeid(V).name();
        }
    }

private:
    template <class V> struct IsOptional : std::false_type {};
    template <class V> struct IsOptional<std::optional<V>> : std::true_type {};
    template <class V> struct IsPointer : std::false_type {};
    template <class V> struct IsPointer<std::shared_ptr<V>> : std::true_type {};

    DebugValue(std::type_index type, std::any object, std::string text)
        : type(type), object(std::move(object)), text(std::move(text)) {}

    std::type_index type = typeid(void);
    std::any object;
    std::string text;
};

} // namespace Korvane::DebugTools
