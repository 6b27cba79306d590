#pragma once

#include "framework/core/colors/ColorRange.h"
#include "framework/core/values/FloatRange.h"
#include "framework/core/values/Int2.h"
#include "framework/core/values/IntRange.h"
#include "framework/core/values/KRandom.h"
#include "framework/serialization/packers/ValuePacker.h"

namespace Korvane::Serialization {

/// The seeded generator as its seed when the stream is still at the seed, else seed "." state.
class KRandomPacker final : public IValuePacker {
public:
    bool IsSuitable(const ValueView& value) const override { return value.Type() == typeid(Utilities::KRandom); }
    bool IsSuitable(const RequestedType& type) const override { return type.type == typeid(Utilities::KRandom); }
    void Pack(Key key, const ValueView& value, Writer& writer) const override;
    /// The generator, or no value for three or more parts.
    std::any Unpack(const Reader& entry, const RequestedType& type) const override;
};

/// Integer ranges in their own text form "(min;max)"; an unreadable text is logged to the engine
/// log and reads as the range from 0 to 0.
class IntRangePacker final : public ValuePacker<Utilities::IntRange> {
protected:
    void PackValue(const Utilities::IntRange& value, Writer& writer) const override;
    Utilities::IntRange UnpackValue(const Reader& entry, const RequestedType& type) const override;
};

/// Float ranges in their own text form "(min;max)"; an unreadable text is logged to the engine log
/// and reads as the range from 0 to 0.
class FloatRangePacker final : public ValuePacker<Utilities::FloatRange> {
protected:
    void PackValue(const Utilities::FloatRange& value, Writer& writer) const override;
    Utilities::FloatRange UnpackValue(const Reader& entry, const RequestedType& type) const override;
};

/// Colour ranges as eight integers joined by ".": the start's and then the end's components times 255.
class ColorRangePacker final : public ValuePacker<Extensions::ColorRange> {
public:
    /// The nearest integer to the component times 255, a half going to the even integer.
    static int ToInt(float component);
    /// The integer divided by 255.
    static float ToFloat(int value);

protected:
    void PackValue(const Extensions::ColorRange& value, Writer& writer) const override;
    Extensions::ColorRange UnpackValue(const Reader& entry, const RequestedType& type) const override;
};

/// Grid coordinates as x "x" y, or "null" for the null coordinate.
class Int2Packer final : public ValuePacker<Utilities::int2> {
protected:
    void PackValue(const Utilities::int2& value, Writer& writer) const override;
    Utilities::int2 UnpackValue(const Reader& entry, const RequestedType& type) const override;
};

} // namespace Korvane::Serialization
