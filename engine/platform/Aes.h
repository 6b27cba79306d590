#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

/// AES-256 in CBC mode with PKCS7 padding: the one cipher of the encrypted data files.
class Aes {
public:
    /// Bytes of an AES-256 key.
    static constexpr std::size_t KeySize = 32;
    /// Bytes of a CBC initialisation vector (one AES block).
    static constexpr std::size_t IVSize = 16;

    /// Encrypts the bytes. Throws std::invalid_argument for a key or IV of the wrong length and
    /// std::runtime_error when the cipher itself fails.
    static std::vector<std::uint8_t> EncryptCbc(std::span<const std::uint8_t> plain, std::span<const std::uint8_t> key,
                                                std::span<const std::uint8_t> iv);
    /// Decrypts the bytes; none when the text is not whole blocks or its padding is wrong. Throws
    /// std::invalid_argument for a key or IV of the wrong length.
    static std::optional<std::vector<std::uint8_t>> DecryptCbc(std::span<const std::uint8_t> cipher,
                                                               std::span<const std::uint8_t> key,
                                                               std::span<const std::uint8_t> iv);
};

} // namespace Engine
