#pragma once

#include "framework/serialization/text/Reader.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Korvane::Serialization {

/// Text helpers shared by the packers of scalars made of several numbers.
class PackerText {
public:
    /// The entry's scalar text (empty for none).
    static const std::string& ValueOf(const Reader& entry);
    /// The parts between the separators, empty parts included.
    static std::vector<std::string_view> Split(std::string_view text, char separator);
    /// A float in the invariant form; an error for anything else.
    static float Float(std::string_view text);
    /// A 32-bit decimal integer with an optional sign; an error for anything else.
    static std::int32_t Integer(std::string_view text);
    /// A 64-bit decimal integer with an optional sign; an error for anything else.
    static std::int64_t Long(std::string_view text);
    /// The nearest integer to the component times 255, a half going to the even integer; an error
    /// for a component whose product is not a number or does not fit an integer.
    static int ColorToInt(float component);
};

} // namespace Korvane::Serialization
