#pragma once

#include "framework/serialization/packers/ValuePacker.h"
#include "framework/serialization/text/DateTime.h"

#include <cstdint>
#include <string>

namespace Korvane::Serialization {

/// 32-bit integers in decimal; an unreadable text reads as 0 without a log entry.
class IntPacker final : public ValuePacker<std::int32_t> {
protected:
    void PackValue(const std::int32_t& value, Writer& writer) const override;
    std::int32_t UnpackValue(const Reader& entry, const RequestedType& type) const override;
};

/// Bytes in upper-case hexadecimal without leading zeros; reads either case, an error otherwise.
class BytePacker final : public ValuePacker<std::uint8_t> {
protected:
    void PackValue(const std::uint8_t& value, Writer& writer) const override;
    std::uint8_t UnpackValue(const Reader& entry, const RequestedType& type) const override;
};

/// 64-bit integers in decimal; an unreadable text reads as 0 without a log entry.
class LongPacker final : public ValuePacker<std::int64_t> {
protected:
    void PackValue(const std::int64_t& value, Writer& writer) const override;
    std::int64_t UnpackValue(const Reader& entry, const RequestedType& type) const override;
};

/// 32-bit floats in the invariant general form with 7 significant digits; an unreadable text is an error.
class FloatPacker final : public ValuePacker<float> {
protected:
    void PackValue(const float& value, Writer& writer) const override;
    float UnpackValue(const Reader& entry, const RequestedType& type) const override;
};

/// Texts as they are.
class StringPacker final : public ValuePacker<std::string> {
protected:
    void PackValue(const std::string& value, Writer& writer) const override;
    std::string UnpackValue(const Reader& entry, const RequestedType& type) const override;
};

/// Booleans as "1" and "0"; exactly "1" reads as true.
class BoolPacker final : public ValuePacker<bool> {
protected:
    void PackValue(const bool& value, Writer& writer) const override;
    bool UnpackValue(const Reader& entry, const RequestedType& type) const override;
};

/// Any enumeration as its 32-bit integer value in decimal, also without a named member.
class EnumPacker final : public IValuePacker {
public:
    bool IsSuitable(const ValueView& value) const override { return value.IsEnumeration(); }
    bool IsSuitable(const RequestedType& type) const override { return type.isEnumeration; }
    void Pack(Key key, const ValueView& value, Writer& writer) const override;
    /// The 32-bit integer; the reader converts it to the requested enumeration.
    std::any Unpack(const Reader& entry, const RequestedType& type) const override;
};

/// Date-times as their ticks in decimal (the kind is not written).
class DateTimePacker final : public ValuePacker<DateTime> {
protected:
    void PackValue(const DateTime& value, Writer& writer) const override;
    DateTime UnpackValue(const Reader& entry, const RequestedType& type) const override;
};

/// Time spans as their ticks in decimal.
class TimeSpanPacker final : public ValuePacker<TimeSpan> {
protected:
    void PackValue(const TimeSpan& value, Writer& writer) const override;
    TimeSpan UnpackValue(const Reader& entry, const RequestedType& type) const override;
};

} // namespace Korvane::Serialization
