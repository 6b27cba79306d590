/*
 * Converts single values to one scalar text and back. Apart from enumerations, writing comes
 * through the ValuePacker base, whose guarded Pack calls PackValue, and reading returns through
 * its Unpack as a std::any. Unreadable text is handled in two ways: integers and time spans fall
 * back to 0 and date-times to their default, while bytes, floats and enumerations throw to the
 * caller.
 */
#include "framework/serialization/packers/ScalarPackers.h"

#include "framework/serialization/packers/PackerText.h"
#include "framework/serialization/text/NumberText.h"

#include <array>
#include <charconv>
#include <stdexcept>

namespace Korvane::Serialization {
namespace {

const std::string& ValueOf(const Reader& entry) { return PackerText::ValueOf(entry); }

template <class Integer> std::string Decimal(Integer value) {
    // 24 characters hold any 64-bit integer; the longest, -9223372036854775808, takes 20, so the
    // error code needs no check. No terminator is written, so the length comes from result.ptr.
    std::array<char, 24> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

} // namespace

void IntPacker::PackValue(const std::int32_t& value, Writer& writer) const { writer.AddScreened(Decimal(value)); }
std::int32_t IntPacker::UnpackValue(const Reader& entry, const RequestedType&) const {
    // An empty text, or one beyond 32 bits such as 2147483648, gives the same 0 as a stored 0.
    return NumberText::ParseInteger<std::int32_t>(ValueOf(entry)).value_or(0);
}

void BytePacker::PackValue(const std::uint8_t& value, Writer& writer) const {
    std::array<char, 4> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, 16);
    std::string text(buffer.data(), result.ptr);
    // Base 16 output is lower case and unpadded: 10 comes as "a" and is stored as "A", 255 comes
    // as "ff" and is stored as "FF".
    for (char& character : text)
        if (character >= 'a' && character <= 'f') character = static_cast<char>(character - 'a' + 'A');
    writer.AddScreened(text);
}
std::uint8_t BytePacker::UnpackValue(const Reader& entry, const RequestedType&) const {
    const auto value = NumberText::ParseHexByte(ValueOf(entry));
    if (!value) throw std::invalid_argument("Not a hexadecimal byte: " + ValueOf(entry));
    return *value;
}

void LongPacker::PackValue(const std::int64_t& value, Writer& writer) const { writer.AddScreened(Decimal(value)); }
std::int64_t LongPacker::UnpackValue(const Reader& entry, const RequestedType&) const {
    return NumberText::ParseInteger<std::int64_t>(ValueOf(entry)).value_or(0);
}

void FloatPacker::PackValue(const float& value, Writer& writer) const {
    writer.AddScreened(NumberText::FormatFloat(value));
}
float FloatPacker::UnpackValue(const Reader& entry, const RequestedType&) const {
    const auto value = NumberText::ParseFloat(ValueOf(entry));
    if (!value) throw std::invalid_argument("Not a number: " + ValueOf(entry));
    return *value;
}

void StringPacker::PackValue(const std::string& value, Writer& writer) const { writer.AddScreened(value); }
std::string StringPacker::UnpackValue(const Reader& entry, const RequestedType&) const { return ValueOf(entry); }

void BoolPacker::PackValue(const bool& value, Writer& writer) const { writer.AddScreened(value ? "1" : "0"); }
// Every other text, such as "true", "01" or an empty one, reads as false without an error.
bool BoolPacker::UnpackValue(const Reader& entry, const RequestedType&) const { return ValueOf(entry) == "1"; }

void EnumPacker::Pack(Key key, const ValueView& value, Writer& writer) const {
    // This class implements IValuePacker directly, so it has to call PackGuarded itself.
    PackGuarded(key, writer, [&] { writer.AddScreened(Decimal(value.EnumerationValue())); });
}
std::any EnumPacker::Unpack(const Reader& entry, const RequestedType&) const {
    const auto value = NumberText::ParseInteger<std::int32_t>(ValueOf(entry));
    if (!value) throw std::invalid_argument("Not an enumeration value: " + ValueOf(entry));
    // The result holds a plain std::int32_t; an any_cast straight to the enumeration type would
    // not match it.
    return std::any(*value);
}

void DateTimePacker::PackValue(const DateTime& value, Writer& writer) const {
    writer.AddScreened(Decimal(value.ticks));
}
DateTime DateTimePacker::UnpackValue(const Reader& entry, const RequestedType&) const {
    const auto ticks = NumberText::ParseInteger<std::int64_t>(ValueOf(entry));
    // Text that is no integer gives the default date-time, but a readable number outside 0 to
    // MaxTicks, such as -1, throws.
    if (!ticks) return DateTime{};
    if (*ticks < 0 || *ticks > DateTime::MaxTicks)
        throw std::out_of_range("Ticks out of the date-time range: " + ValueOf(entry));
    // The kind is not in the text, so a value written with another kind comes back as Unspecified.
    return DateTime{*ticks, DateTimeKind::Unspecified};
}

void TimeSpanPacker::PackValue(const TimeSpan& value, Writer& writer) const {
    writer.AddScreened(Decimal(value.count()));
}
TimeSpan TimeSpanPacker::UnpackValue(const Reader& entry, const RequestedType&) const {
    // The text is the bare count without a unit, so changing the period of TimeSpan would change
    // the meaning of texts already stored.
    return TimeSpan(NumberText::ParseInteger<std::int64_t>(ValueOf(entry)).value_or(0));
}

} // namespace Korvane::Serialization
