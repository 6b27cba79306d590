/*
 * Encrypts and decrypts whole buffers in memory through OpenSSL's EVP interface. Both directions
 * check the key and IV lengths, narrow the size to int, create a context, run init, update and
 * final, then trim the output to the bytes written. No state outlives a call. Failed encryption
 * throws, while input that does not decrypt gives none.
 */
#include "engine/platform/Aes.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>
#include <stdexcept>
#include <string>

namespace Engine {
namespace {

// Frees the context on every way out, including the throws and early returns between init and
// final.
struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

// OpenSSL reads exactly 32 key bytes and 16 IV bytes from whatever it is given, so a shorter
// buffer would be read past its end: the lengths are checked here, before OpenSSL sees them.
void CheckLengths(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv) {
    if (key.size() != Aes::KeySize)
        throw std::invalid_argument("AES key must be 32 bytes, not " + std::to_string(key.size()));
    if (iv.size() != Aes::IVSize)
        throw std::invalid_argument("AES IV must be 16 bytes, not " + std::to_string(iv.size()));
}

Context NewContext() {
    Context context(EVP_CIPHER_CTX_new());
    if (!context) throw std::runtime_error("AES: cannot create a cipher context");
    return context;
}

// EVP takes lengths as int and the output can be one block longer than the input, so the limit is
// INT_MAX - 16 and written + tail cannot overflow.
int ChunkLength(std::size_t size) {
    if (size > static_cast<std::size_t>(INT_MAX - static_cast<int>(Aes::IVSize)))
        throw std::invalid_argument("AES: text too long");
    return static_cast<int>(size);
}

} // namespace

std::vector<std::uint8_t> Aes::EncryptCbc(std::span<const std::uint8_t> plain, std::span<const std::uint8_t> key,
                                          std::span<const std::uint8_t> iv) {
    CheckLengths(key, iv);
    const int plainLength = ChunkLength(plain.size());
    Context context = NewContext();
    if (EVP_EncryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data()) != 1)
        throw std::runtime_error("AES: cannot start encryption");
    // Padding adds 1 to 16 bytes, so one extra block is enough: 20 bytes become 32, 32 become 48,
    // and empty input becomes 16.
    std::vector<std::uint8_t> cipher(plain.size() + IVSize);
    int written = 0;
    if (EVP_EncryptUpdate(context.get(), cipher.data(), &written, plain.data(), plainLength) != 1)
        throw std::runtime_error("AES: encryption failed");
    int tail = 0;
    if (EVP_EncryptFinal_ex(context.get(), cipher.data() + written, &tail) != 1)
        throw std::runtime_error("AES: encryption failed");
    cipher.resize(static_cast<std::size_t>(written + tail));
    return cipher;
}

std::optional<std::vector<std::uint8_t>> Aes::DecryptCbc(std::span<const std::uint8_t> cipher,
                                                         std::span<const std::uint8_t> key,
                                                         std::span<const std::uint8_t> iv) {
    CheckLengths(key, iv);
    // Encryption yields at least one block, so empty input cannot be its output.
    if (cipher.empty() || cipher.size() % IVSize != 0) return std::nullopt;
    const int cipherLength = ChunkLength(cipher.size());
    Context context = NewContext();
    if (EVP_DecryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data()) != 1) return std::nullopt;
    std::vector<std::uint8_t> plain(cipher.size() + IVSize);
    int written = 0;
    if (EVP_DecryptUpdate(context.get(), plain.data(), &written, cipher.data(), cipherLength) != 1) return std::nullopt;
    int tail = 0;
    // Update holds back the last block; final checks its padding, and the plain length is known
    // only after that.
    if (EVP_DecryptFinal_ex(context.get(), plain.data() + written, &tail) != 1) return std::nullopt;
    plain.resize(static_cast<std::size_t>(written + tail));
    return plain;
}

} // namespace Engine
