#include "services/network/PacketCipher.h"

#include "engine/platform/Aes.h"
#include "engine/platform/Base64.h"

#include <array>
#include <span>
#include <stdexcept>

namespace KMatchThree::Services {

namespace {

std::span<const std::uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The server and every client use the same all-zero IV, so one message decides nothing about the next.
const std::array<std::uint8_t, Engine::Aes::IVSize> zeroIV{};

} // namespace

std::string PacketCipher::AESEncrypt256(std::string_view dataInput, std::string_view key) {
    return Engine::Base64::Encode(Engine::Aes::EncryptCbc(Bytes(dataInput), Bytes(key), zeroIV));
}

std::string PacketCipher::Decrypt256(std::string_view dataInput, std::string_view key) {
    auto cipher = Engine::Base64::Decode(dataInput);
    if (!cipher) throw std::runtime_error("the reply is not Base64");
    auto plain = Engine::Aes::DecryptCbc(*cipher, Bytes(key), zeroIV);
    if (!plain) throw std::runtime_error("the reply does not decipher");
    return std::string(plain->begin(), plain->end());
}

} // namespace KMatchThree::Services
