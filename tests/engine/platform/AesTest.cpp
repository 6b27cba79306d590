/*
 * Checks AES-256-CBC encryption and decryption with PKCS7 padding against a published vector,
 * wrong lengths and damaged input. Two kinds of failure are kept apart: a key or IV of the wrong
 * length throws, while cipher text that cannot be decrypted gives an empty optional.
 */
#include "engine/platform/Aes.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }
std::vector<std::uint8_t> Hex(std::string_view hex) {
    std::vector<std::uint8_t> bytes;
    // Takes two digits at a time, so "60" becomes 96; a last unpaired digit is dropped.
    for (std::size_t index = 0; index + 1 < hex.size(); index += 2)
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(index, 2)), nullptr, 16)));
    return bytes;
}

// The AES-256-CBC vector of NIST SP 800-38A F.2.5, first block, followed by a full PKCS7 padding block.
TEST(AesTest, MatchesTheNistVectorAndPadsAFullBlock) {
    const auto key = Hex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const auto iv = Hex("000102030405060708090a0b0c0d0e0f");
    const auto plain = Hex("6bc1bee22e409f96e93d7e117393172a");
    const auto cipher = Engine::Aes::EncryptCbc(plain, key, iv);
    ASSERT_EQ(cipher.size(), 32u);
    EXPECT_EQ(std::vector<std::uint8_t>(cipher.begin(), cipher.begin() + 16), Hex("f58c4c04d6e5f1ba779eabfb5f7bfbd6"));
    EXPECT_EQ(Engine::Aes::DecryptCbc(cipher, key, iv), plain);
}

TEST(AesTest, RefusesWrongLengthsBeforeTouchingTheCipher) {
    const std::vector<std::uint8_t> key(32, 1), iv(16, 2), shortKey(16, 1), shortIV(8, 2);
    const auto plain = Bytes("text");
    EXPECT_THROW(Engine::Aes::EncryptCbc(plain, shortKey, iv), std::invalid_argument);
    EXPECT_THROW(Engine::Aes::EncryptCbc(plain, key, shortIV), std::invalid_argument);
    // Four bytes are no whole block, which alone would give an empty result, so the exception
    // shows that the key length is checked first.
    EXPECT_THROW(Engine::Aes::DecryptCbc(plain, std::vector<std::uint8_t>(33, 1), iv), std::invalid_argument);
    EXPECT_THROW(Engine::Aes::DecryptCbc(plain, key, std::vector<std::uint8_t>{}), std::invalid_argument);
}

TEST(AesTest, DamagedCipherTextDecryptsToNothing) {
    const std::vector<std::uint8_t> key(32, 7), iv(16, 9), otherKey(32, 8);
    const auto cipher = Engine::Aes::EncryptCbc(Bytes("a text long enough for two blocks"), key, iv);
    EXPECT_FALSE(Engine::Aes::DecryptCbc({}, key, iv).has_value());
    EXPECT_FALSE(Engine::Aes::DecryptCbc(std::span(cipher).first(cipher.size() - 1), key, iv).has_value());
    // The wrong key shows only through broken padding. Another key can yield valid padding by
    // chance, so changing these fixed values may change the result.
    EXPECT_FALSE(Engine::Aes::DecryptCbc(cipher, otherKey, iv).has_value());
}

} // namespace
