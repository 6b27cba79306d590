/*
 * Builds a random text one character at a time; a length of 0 or less returns before the generator
 * is touched.
 */
#include "framework/core/values/KRandomExtensions.h"

namespace Korvane::Utilities {

std::string KRandomExtensions::GenerateKey(const std::shared_ptr<KRandom>& random, std::int32_t length) {
    static constexpr std::string_view alphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890";
    std::string key;
    if (length <= 0) return key;
    KRandom& generator = Generator(random);
    key.reserve(static_cast<std::size_t>(length));
    // Range includes both bounds, so 61 must stay the last index of the 62-character alphabet.
    for (std::int32_t i = 0; i < length; ++i) key += alphabet[static_cast<std::size_t>(generator.Range(0, 61))];
    return key;
}

} // namespace Korvane::Utilities
