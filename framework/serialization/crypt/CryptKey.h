#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace Korvane::Utilities {

/// An AES key with its CBC initialisation vector, given directly or derived from a pass phrase.
class CryptKey {
public:
    /// The AES key (32 bytes for every key of this system).
    const std::vector<std::uint8_t> Key;
    /// The initialisation vector (16 bytes).
    const std::vector<std::uint8_t> IV;

    /// Holds the two arrays as they are; their lengths are checked when they are used.
    CryptKey(std::vector<std::uint8_t> key, std::vector<std::uint8_t> iv);

    /// A new key holding exactly the given arrays.
    static std::shared_ptr<CryptKey> New(std::vector<std::uint8_t> key, std::vector<std::uint8_t> iv);
    /// The key of a pass phrase, derived at its first request and the same object afterwards.
    static std::shared_ptr<CryptKey> Get(std::string_view passPhrase);
    /// Derives a 32-byte key and a 16-byte IV from a text (its first 48 UTF-16 code units count).
    static void TextToKey(std::string_view text, std::vector<std::uint8_t>& key, std::vector<std::uint8_t>& iv);
    /// The 48 bytes the derivation draws from: key bytes first, then IV bytes.
    static std::vector<std::uint8_t> ByteGenerator(std::string_view text);
};

} // namespace Korvane::Utilities
