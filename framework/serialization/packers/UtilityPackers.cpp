/*
 * Packs random generators, number ranges, colour ranges and grid coordinates, each as one scalar
 * text. Most of the work is joining numbers with a separator and taking them apart again through
 * PackerText, while the number ranges use their own ToString and Parse. Failures differ when
 * reading: the number ranges log and return a default, the others let a bad number throw.
 */
#include "framework/serialization/packers/UtilityPackers.h"

#include "engine/platform/Debug.h"
#include "framework/serialization/packers/PackerText.h"

#include <string>

namespace Korvane::Serialization {

void KRandomPacker::Pack(Key key, const ValueView& value, Writer& writer) const {
    PackGuarded(key, writer, [&] {
        const auto* random = value.As<Utilities::KRandom>();
        if (!random) return;
        const std::string seed = std::to_string(random->seed());
        // A generator with seed 42 and state 42 is written as "42"; with state 7 it is "42.7". A
        // minus sign does not clash with the separator.
        writer.AddScreened(random->seed() == random->last() ? seed : seed + "." + std::to_string(random->last()));
    });
}

std::any KRandomPacker::Unpack(const Reader& entry, const RequestedType&) const {
    const auto parts = PackerText::Split(PackerText::ValueOf(entry), '.');
    // An empty text also arrives as one part, and Long then throws for it.
    if (parts.size() == 1) return std::any(Utilities::KRandom(PackerText::Long(parts[0])));
    if (parts.size() == 2) return std::any(Utilities::KRandom(PackerText::Long(parts[0]), PackerText::Long(parts[1])));
    return {};
}

void IntRangePacker::PackValue(const Utilities::IntRange& value, Writer& writer) const {
    writer.AddScreened(value.ToString());
}

Utilities::IntRange IntRangePacker::UnpackValue(const Reader& entry, const RequestedType&) const {
    try {
        // The error is caught here, so it does not reach the caller, which receives the default
        // range like any other value.
        return Utilities::IntRange::Parse(PackerText::ValueOf(entry));
    } catch (const std::exception& error) {
        Engine::Debug::LogException(error);
        return Utilities::IntRange();
    }
}

void FloatRangePacker::PackValue(const Utilities::FloatRange& value, Writer& writer) const {
    writer.AddScreened(value.ToString());
}

Utilities::FloatRange FloatRangePacker::UnpackValue(const Reader& entry, const RequestedType&) const {
    try {
        return Utilities::FloatRange::Parse(PackerText::ValueOf(entry));
    } catch (const std::exception& error) {
        Engine::Debug::LogException(error);
        return Utilities::FloatRange();
    }
}

int ColorRangePacker::ToInt(float component) { return PackerText::ColorToInt(component); }

// Writing rounds to whole steps, so a value can shift slightly: 0.5 is written as 128 and reads
// back as about 0.502.
float ColorRangePacker::ToFloat(int value) { return static_cast<float>(value) / 255.0f; }

void ColorRangePacker::PackValue(const Extensions::ColorRange& value, Writer& writer) const {
    // The order is part of the format and must match the indices in UnpackValue: 0 to 3 are the
    // start, 4 to 7 the end.
    const float components[] = {value.start.r, value.start.g, value.start.b, value.start.a,
                                value.end.r,   value.end.g,   value.end.b,   value.end.a};
    std::string text;
    for (const float component : components) {
        if (!text.empty()) text += ".";
        text += std::to_string(ToInt(component));
    }
    // The text is added only once complete, so a component that ToInt refuses leaves no partial
    // list behind.
    writer.AddScreened(text);
}

Extensions::ColorRange ColorRangePacker::UnpackValue(const Reader& entry, const RequestedType&) const {
    const auto parts = PackerText::Split(PackerText::ValueOf(entry), '.');
    // A wrong number of parts gives two colours with all components 0, whereas eight parts with
    // one that is no integer throw.
    if (parts.size() != 8) return Extensions::ColorRange(Engine::Color(0, 0, 0, 0), Engine::Color(0, 0, 0, 0));
    float components[8];
    for (std::size_t index = 0; index < 8; ++index) components[index] = ToFloat(PackerText::Integer(parts[index]));
    return Extensions::ColorRange(Engine::Color(components[0], components[1], components[2], components[3]),
                                  Engine::Color(components[4], components[5], components[6], components[7]));
}

void Int2Packer::PackValue(const Utilities::int2& value, Writer& writer) const {
    if (value.IsNull()) {
        writer.AddScreened("null");
        return;
    }
    writer.AddScreened(std::to_string(value.X()) + "x" + std::to_string(value.Y()));
}

Utilities::int2 Int2Packer::UnpackValue(const Reader& entry, const RequestedType&) const {
    const std::string& text = PackerText::ValueOf(entry);
    // Tested before the search for the separator, since "null" has no "x" and would throw below.
    if (text == "null") return Utilities::int2::Null;
    // "3x-4" gives 3 and -4. With "1x2x3" the first part is "1x2", which Integer refuses, and "3x"
    // fails on its empty second part.
    const std::size_t separator = text.rfind('x');
    if (separator == std::string::npos) throw std::invalid_argument("Not a grid coordinate: " + text);
    const std::string_view view = text;
    return Utilities::int2(PackerText::Integer(view.substr(0, separator)),
                           PackerText::Integer(view.substr(separator + 1)));
}

} // namespace Korvane::Serialization
