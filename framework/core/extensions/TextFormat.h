#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace Korvane::Extensions {

/// A value whose text is asked for by the composite formatter.
template <class T>
concept HasToString = requires(const T& value) {
    { value.ToString() } -> std::convertible_to<std::string>;
};

/// One value handed to the composite formatter: nothing, a boolean, an integer, a 32-bit or 64-bit
/// float, or a text (objects with a ToString operation give their text).
class FormatArgument {
public:
    /// The missing value; formats as the empty text.
    FormatArgument() = default;
    /// A missing pointer; formats as the empty text.
    FormatArgument(std::nullptr_t) {}
    /// "True" or "False".
    FormatArgument(bool value) : value(value) {}
    /// A 32-bit integer (hexadecimal formats use 8 digits for negatives).
    FormatArgument(std::int32_t value) : value(static_cast<std::int64_t>(value)), integerBytes(4) {}
    /// A 64-bit integer.
    FormatArgument(std::int64_t value) : value(value) {}
    /// A 64-bit integer given as long long.
    FormatArgument(long long value) : value(static_cast<std::int64_t>(value)) {}
    /// An unsigned integer.
    FormatArgument(std::uint32_t value) : value(static_cast<std::int64_t>(value)) {}
    /// An unsigned 64-bit integer; one beyond the signed range is held as a 64-bit float.
    FormatArgument(std::uint64_t value) {
        if (value <= static_cast<std::uint64_t>(INT64_MAX))
            this->value = static_cast<std::int64_t>(value);
        else
            this->value = static_cast<double>(value);
    }
    /// A 32-bit float (general text: at most seven significant digits).
    FormatArgument(float value) : value(value) {}
    /// A 64-bit float (general text: the shortest text that reads back to it).
    FormatArgument(double value) : value(value) {}
    /// A text.
    FormatArgument(std::string value) : value(std::move(value)) {}
    /// A text.
    FormatArgument(std::string_view value) : value(std::string(value)) {}
    /// A text; a missing pointer is the missing value.
    FormatArgument(const char* value) {
        if (value) this->value = std::string(value);
    }
    /// An object's text.
    template <HasToString T> FormatArgument(const T& object) : value(std::string(object.ToString())) {}
    /// A shared object's text; a missing object is the missing value.
    template <HasToString T> FormatArgument(const std::shared_ptr<T>& object) {
        if (object) value = std::string(object->ToString());
    }
    /// The inner value, or the missing value.
    template <class T> FormatArgument(const std::optional<T>& optional) {
        if (optional) *this = FormatArgument(*optional);
    }
    /// An enumeration value, as its number.
    template <class T>
    requires std::is_enum_v<T> FormatArgument(T enumeration) : FormatArgument(static_cast<std::int64_t>(enumeration)) {}

    /// The value's text with a format ("", "0.00", "F2", "X2", ...); FormatException for a format the
    /// value does not take.
    std::string Format(std::string_view format) const;

private:
    std::variant<std::monostate, bool, std::int64_t, float, double, std::string> value;
    int integerBytes = 8;
};

/// Culture-invariant text of values and the composite formatter of "{0}", "{0,5}", "{0:0.00}".
class TextFormat {
public:
    /// Fills the placeholders {index[,alignment][:format]} of the text; "{{" and "}}" are braces.
    /// FormatException for a malformed text or an index outside the arguments.
    static std::string Format(std::string_view composite, std::span<const FormatArgument> arguments);
    /// Composite formatting with the arguments given in place.
    template <class... Arguments> static std::string Format(std::string_view composite, const Arguments&... arguments) {
        const FormatArgument list[] = {FormatArgument(arguments)..., FormatArgument()};
        return Format(composite, std::span<const FormatArgument>(list, sizeof...(Arguments)));
    }
    /// The general text of a value, as with an empty format.
    static std::string ToText(const FormatArgument& value) { return value.Format(""); }
    /// A number with a numeric format (standard "F2", "N0", "E3", "G", "P1", "R" or custom "0.##").
    static std::string FormatNumber(double number, bool isSingle, std::string_view format);
};

} // namespace Korvane::Extensions
