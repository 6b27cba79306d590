/*
 * Splits and parses scalar texts that hold several numbers. A caller takes the text with ValueOf,
 * cuts it with Split and passes each part to a number parser, which throws instead of returning a
 * default.
 */
#include "framework/serialization/packers/PackerText.h"

#include "framework/serialization/text/NumberText.h"

#include <cmath>
#include <stdexcept>

namespace Korvane::Serialization {

const std::string& PackerText::ValueOf(const Reader& entry) {
    // Static because a reference is returned, which must stay valid after the call.
    static const std::string none;
    return entry.data().value ? *entry.data().value : none;
}

// The parts are views into the text, so the text must outlive them. "1..2" gives "1", "" and "2",
// and an empty text gives one empty part, not none.
std::vector<std::string_view> PackerText::Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t found = text.find(separator, start);
        if (found == std::string_view::npos) break;
        parts.push_back(text.substr(start, found - start));
        start = found + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

float PackerText::Float(std::string_view text) {
    const auto value = NumberText::ParseFloat(text);
    if (!value) throw std::invalid_argument("Not a number: " + std::string(text));
    return *value;
}

std::int32_t PackerText::Integer(std::string_view text) {
    const auto value = NumberText::ParseInteger<std::int32_t>(text);
    if (!value) throw std::invalid_argument("Not an integer: " + std::string(text));
    return *value;
}

std::int64_t PackerText::Long(std::string_view text) {
    const auto value = NumberText::ParseInteger<std::int64_t>(text);
    if (!value) throw std::invalid_argument("Not an integer: " + std::string(text));
    return *value;
}

int PackerText::ColorToInt(float component) {
    const float rounded = std::nearbyint(component * 255.0f);
    // The test is negated so that NaN, which fails both comparisons, throws as well. The upper
    // bound is exclusive because 2147483648 no longer fits an int, and casting such a float is
    // undefined.
    if (!(rounded >= -2147483648.0f && rounded < 2147483648.0f))
        throw std::out_of_range("A colour component that is not a number or too large: " +
                                NumberText::FormatFloat(component));
    return static_cast<int>(rounded);
}

} // namespace Korvane::Serialization
