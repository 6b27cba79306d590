#pragma once

#include "framework/serialization/crypt/CryptKey.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Korvane::Utilities {

/// AES-256-CBC with PKCS7 of UTF-8 text into one line of Base64 and back. Decryption never throws
/// for bad data: whatever cannot be decrypted gives the empty text.
class CryptUtils {
public:
    /// Encrypts with the default key. Throws std::invalid_argument("plainText") for an empty text.
    static std::string Encrypt(std::string_view text);
    /// Encrypts with the key of a pass phrase.
    static std::string Encrypt(std::string_view text, std::string_view passPhrase);
    /// Encrypts with a key; a null key throws std::invalid_argument("key").
    static std::string Encrypt(std::string_view text, const std::shared_ptr<CryptKey>& key);
    /// Encrypts with key and IV bytes; a key or IV of the wrong length throws std::invalid_argument.
    static std::string Encrypt(std::string_view text, std::span<const std::uint8_t> key,
                               std::span<const std::uint8_t> iv);

    /// Decrypts with the default key; the empty text on any failure.
    static std::string Decrypt(std::string_view encrypted);
    /// Decrypts with the key of a pass phrase.
    static std::string Decrypt(std::string_view encrypted, std::string_view passPhrase);
    /// Decrypts with a key; a null key throws std::invalid_argument("key").
    static std::string Decrypt(std::string_view encrypted, const std::shared_ptr<CryptKey>& key);
    /// Decrypts with key and IV bytes; the empty text on any failure, wrong lengths included.
    static std::string Decrypt(std::string_view encrypted, std::span<const std::uint8_t> key,
                               std::span<const std::uint8_t> iv);

    /// The cipher bytes of the UTF-8 text. Throws std::invalid_argument naming "plainText", "Key" or
    /// "IV" when one is empty, and for a key or IV of the wrong length.
    static std::vector<std::uint8_t> EncryptStringToBytesAes(std::string_view plainText,
                                                             std::span<const std::uint8_t> key,
                                                             std::span<const std::uint8_t> iv);
    /// The text of the cipher bytes, a leading byte-order mark dropped. Throws std::invalid_argument
    /// naming "cipherText", "Key" or "IV" when one is empty, std::runtime_error for a wrong padding
    /// or a result that is not UTF-8 text.
    static std::string DecryptStringFromBytesAes(std::span<const std::uint8_t> cipherText,
                                                 std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv);

    /// The default key (from the "DefaultKey" and "DefaultIV" secrets), made at its first use.
    static std::shared_ptr<CryptKey> DefaultKey();
};

} // namespace Korvane::Utilities
