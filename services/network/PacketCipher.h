#pragma once

#include <string>
#include <string_view>

namespace KMatchThree::Services {

/// The body cipher of the game server: AES-256-CBC with PKCS#7 padding and a zero IV under a 32-byte key, carried as
/// Base64.
class PacketCipher {
public:
    /// The Base64 text of the enciphered UTF-8 bytes. Throws std::invalid_argument for a key that is not 32 bytes.
    static std::string AESEncrypt256(std::string_view dataInput, std::string_view key);
    /// The plain text of a Base64 cipher text. Throws std::runtime_error for text that is not Base64 or whose
    /// padding is wrong, std::invalid_argument for a key that is not 32 bytes.
    static std::string Decrypt256(std::string_view dataInput, std::string_view key);
};

} // namespace KMatchThree::Services
