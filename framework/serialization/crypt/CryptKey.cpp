#include "framework/serialization/crypt/CryptKey.h"

#include "framework/serialization/text/Utf8.h"

#include <map>
#include <mutex>
#include <string>

namespace Korvane::Utilities {
namespace {

// Frozen: changing any of these makes every stored file unreadable.
constexpr std::int64_t seed = 7340033129451;
constexpr std::int64_t multiplier = 48271;
constexpr std::int64_t divisor = 65536;
constexpr std::int64_t addend = 1013904223;
constexpr std::int64_t modulus = 2147483647;
constexpr std::size_t keyLength = 32;
constexpr std::size_t ivLength = 16;

struct KeyStore {
    std::mutex lock;
    std::map<std::string, std::shared_ptr<CryptKey>, std::less<>> keys;
};

KeyStore& Store() {
    static KeyStore store;
    return store;
}

} // namespace

CryptKey::CryptKey(std::vector<std::uint8_t> key, std::vector<std::uint8_t> iv)
    : Key(std::move(key)), IV(std::move(iv)) {}

std::shared_ptr<CryptKey> CryptKey::New(std::vector<std::uint8_t> key, std::vector<std::uint8_t> iv) {
    return std::make_shared<CryptKey>(std::move(key), std::move(iv));
}

std::shared_ptr<CryptKey> CryptKey::Get(std::string_view passPhrase) {
    KeyStore& store = Store();
    std::lock_guard guard(store.lock);
    if (const auto found = store.keys.find(passPhrase); found != store.keys.end()) return found->second;
    std::vector<std::uint8_t> key, iv;
    TextToKey(passPhrase, key, iv);
    auto made = New(std::move(key), std::move(iv));
    store.keys.emplace(std::string(passPhrase), made);
    return made;
}

void CryptKey::TextToKey(std::string_view text, std::vector<std::uint8_t>& key, std::vector<std::uint8_t>& iv) {
    const std::vector<std::uint8_t> bytes = ByteGenerator(text);
    key.assign(bytes.begin(), bytes.begin() + keyLength);
    iv.assign(bytes.begin() + keyLength, bytes.end());
}

std::vector<std::uint8_t> CryptKey::ByteGenerator(std::string_view text) {
    const std::vector<std::uint16_t> units = Utf8::ToUtf16(text);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(keyLength + ivLength);
    std::int64_t state = seed;
    for (std::size_t step = 0; step < keyLength + ivLength; ++step) {
        const std::int64_t factor = step < units.size() ? multiplier * units[step] : multiplier;
        // The product wraps like a 64-bit machine multiply; unsigned arithmetic keeps that defined.
        const auto product =
            static_cast<std::int64_t>(static_cast<std::uint64_t>(factor) * static_cast<std::uint64_t>(state));
        state = (product / divisor + addend) % modulus;
        bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(state) & 0xFF));
    }
    return bytes;
}

} // namespace Korvane::Utilities
