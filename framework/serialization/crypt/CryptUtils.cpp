/*
 * Turns text into Base64 of AES cipher bytes and back. The overloads that take no key, a pass
 * phrase or a key object each find their key and end in the overload on raw key and IV bytes,
 * which does the Base64 step around the two byte-level functions. Encryption lets its exceptions
 * reach the caller, while the raw-bytes Decrypt turns them into the empty text. The one shared
 * state is the default key, built once from the secret settings.
 */
#include "framework/serialization/crypt/CryptUtils.h"

#include "engine/platform/Aes.h"
#include "engine/platform/Base64.h"
#include "engine/platform/Debug.h"
#include "framework/serialization/crypt/SecretSettings.h"
#include "framework/serialization/text/Utf8.h"

#include <mutex>
#include <stdexcept>

namespace Korvane::Utilities {
namespace {

// The reference borrows from the caller's pointer, so that pointer must outlive its use; the
// overloads below hold it for the whole call.
const CryptKey& Require(const std::shared_ptr<CryptKey>& key) {
    if (!key) throw std::invalid_argument("key");
    return *key;
}

// A view, not a copy: it is valid only as long as the text it was made from.
std::span<const std::uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// A setting that is not Base64 is logged by its name, without the value, and gives no bytes
// instead of throwing.
std::vector<std::uint8_t> DecodeSetting(std::string_view name) {
    auto bytes = Engine::Base64::Decode(SecretSettings::Get(name));
    if (!bytes) {
        Engine::Debug::LogError("The setting " + std::string(name) +
                                " is not Base64; encrypting with the default key fails");
        return {};
    }
    return std::move(*bytes);
}

} // namespace

// The settings are decoded only once, so a later SecretSettings::Reload does not change this key.
// If making it throws, call_once stays open and the next call tries again.
std::shared_ptr<CryptKey> CryptUtils::DefaultKey() {
    static std::once_flag made;
    static std::shared_ptr<CryptKey> key;
    std::call_once(made, [] {
        key = CryptKey::New(DecodeSetting(SecretSettings::DefaultKey), DecodeSetting(SecretSettings::DefaultIV));
    });
    return key;
}

std::string CryptUtils::Encrypt(std::string_view text) { return Encrypt(text, DefaultKey()); }
std::string CryptUtils::Encrypt(std::string_view text, std::string_view passPhrase) {
    return Encrypt(text, CryptKey::Get(passPhrase));
}
std::string CryptUtils::Encrypt(std::string_view text, const std::shared_ptr<CryptKey>& key) {
    const CryptKey& used = Require(key);
    return Encrypt(text, used.Key, used.IV);
}
std::string CryptUtils::Encrypt(std::string_view text, std::span<const std::uint8_t> key,
                                std::span<const std::uint8_t> iv) {
    // Padding fills up the last 16-byte block: 5 bytes of text give 16 cipher bytes and 24 Base64
    // characters, 16 bytes give 32 and 44.
    return Engine::Base64::Encode(EncryptStringToBytesAes(text, key, iv));
}

std::string CryptUtils::Decrypt(std::string_view encrypted) { return Decrypt(encrypted, DefaultKey()); }
std::string CryptUtils::Decrypt(std::string_view encrypted, std::string_view passPhrase) {
    return Decrypt(encrypted, CryptKey::Get(passPhrase));
}
std::string CryptUtils::Decrypt(std::string_view encrypted, const std::shared_ptr<CryptKey>& key) {
    // This check runs outside the try block of the overload below, so a null key is reported to
    // the caller and not turned into the empty text.
    const CryptKey& used = Require(key);
    return Decrypt(encrypted, used.Key, used.IV);
}
std::string CryptUtils::Decrypt(std::string_view encrypted, std::span<const std::uint8_t> key,
                                std::span<const std::uint8_t> iv) {
    try {
        const auto cipher = Engine::Base64::Decode(encrypted);
        if (!cipher) return {};
        return DecryptStringFromBytesAes(*cipher, key, iv);
    } catch (const std::exception&) {
        return {};
    }
}

std::vector<std::uint8_t> CryptUtils::EncryptStringToBytesAes(std::string_view plainText,
                                                              std::span<const std::uint8_t> key,
                                                              std::span<const std::uint8_t> iv) {
    // As empty text is never encrypted, an empty result of Decrypt for text made here means
    // failure, unless the text was nothing but a byte-order mark.
    if (plainText.empty()) throw std::invalid_argument("plainText");
    if (key.empty()) throw std::invalid_argument("Key");
    if (iv.empty()) throw std::invalid_argument("IV");
    return Engine::Aes::EncryptCbc(Bytes(plainText), key, iv);
}

std::string CryptUtils::DecryptStringFromBytesAes(std::span<const std::uint8_t> cipherText,
                                                  std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv) {
    if (cipherText.empty()) throw std::invalid_argument("cipherText");
    if (key.empty()) throw std::invalid_argument("Key");
    if (iv.empty()) throw std::invalid_argument("IV");
    const auto plain = Engine::Aes::DecryptCbc(cipherText, key, iv);
    if (!plain) throw std::runtime_error("Padding is invalid and cannot be removed.");
    std::string text(plain->begin(), plain->end());
    // A wrong key passes the padding check about once in 256 tries; the junk it yields is almost
    // never valid UTF-8, so it is refused here instead of being parsed as a save.
    if (!Utf8::IsValid(text)) throw std::runtime_error("The decrypted bytes are not UTF-8 text.");
    // The mark is three bytes long in UTF-8 and passes the check above. Text encrypted with one
    // therefore comes back three bytes shorter.
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    return text;
}

} // namespace Korvane::Utilities
