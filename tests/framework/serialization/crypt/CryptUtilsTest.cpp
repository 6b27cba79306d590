/*
 * Pins down how a pass phrase becomes a key and IV, and how text is encrypted with them into
 * single-line Base64. Fixed expected values guard the file format, round trips cover the ways of
 * passing a key, and damaged input must decrypt to an empty text. The openssl command serves as an
 * independent check in both directions; for that, the helpers turn key bytes into hex and capture
 * a command's output.
 */
#include "framework/serialization/crypt/CryptUtils.h"

#include "engine/platform/Base64.h"
#include "tests/framework/serialization/FolderFixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>

namespace {

using Korvane::Utilities::CryptKey;
using Korvane::Utilities::CryptUtils;

// Two lower-case digits per byte, high half first, with leading zeros kept: 5 becomes "05" and 175
// becomes "af". Dropping a zero would shift the digits that follow in the key given to openssl.
std::string Hex(const std::vector<std::uint8_t>& bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 15];
    }
    return text;
}

// Runs the command through the shell and collects its standard output only. A pipe that cannot be
// opened gives the same empty result as a command that prints nothing.
std::string RunCommand(const std::string& command) {
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return output;
    char buffer[4096];
    // Appends exactly the number of bytes read, so the buffer needs no terminator and zero bytes
    // are kept.
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, read);
    ::pclose(pipe);
    return output;
}

class CryptUtilsTest : public FolderFixture {};

// The derivation is a file-format contract: these bytes must never change.
TEST_F(CryptUtilsTest, DerivationIsFrozen) {
    const auto key = CryptKey::Get("Qe7VpLw3Hb9ZtRc");
    EXPECT_EQ(Engine::Base64::Encode(key->Key), "5bXUc47ZAkjhW3B905uY4RfMzkC6sEekkudVBFfJ55I=");
    EXPECT_EQ(Engine::Base64::Encode(key->IV), "xZe8spxGhWWajeaJIMeslQ==");
    // The 41 bytes of text are padded to three AES blocks, 48 bytes, which make 64 Base64
    // characters without a trailing "=".
    EXPECT_EQ(CryptUtils::Encrypt("{\"type\":\"Korvane.Serialization.GameData\"}", "Qe7VpLw3Hb9ZtRc"),
              "kfUMEpP+ylcAmy+2SAIrTCbBN5xNNOMxmC7ZmbdGLX5E8ZrDbIN35zxPWsDYSL17");
}

TEST_F(CryptUtilsTest, KeysArePerPassPhraseAndOnlyTheFirst48CharactersCount) {
    // Compares the returned pointers, so a repeated phrase must yield the same key object and not
    // just equal bytes.
    EXPECT_EQ(CryptKey::Get("phrase"), CryptKey::Get("phrase"));
    EXPECT_NE(CryptKey::Get("phrase")->Key, CryptKey::Get("phrasf")->Key);
    // The two phrases below first differ at character 49, one past the part that counts.
    const std::string head(48, 'x');
    EXPECT_EQ(CryptKey::Get(head + "one")->Key, CryptKey::Get(head + "two")->Key);
    EXPECT_EQ(CryptKey::Get(head + "one")->IV, CryptKey::Get(head + "two")->IV);
    EXPECT_EQ(CryptKey::Get("")->Key.size(), 32u);
    EXPECT_EQ(CryptKey::Get("")->IV.size(), 16u);
    // A character outside the Basic Multilingual Plane is two UTF-16 code units.
    EXPECT_NE(CryptKey::Get("\xF0\x9F\x98\x80")->Key, CryptKey::Get("\xEF\xBF\xBD")->Key);
}

TEST_F(CryptUtilsTest, RoundTripsEveryKeyFormAndNonAsciiText) {
    // Mixes characters of one to four UTF-8 bytes with quotes and a line break, so a loss in any
    // of these would show.
    const std::string text = "Grüße, 世界 😀 \"quoted\"\n";
    const auto key = CryptKey::Get("Wq7LpZ3xKb9NdT2vRm5Y");
    EXPECT_EQ(CryptUtils::Decrypt(CryptUtils::Encrypt(text)), text);
    // Encrypting and decrypting use different key forms here and in the next check, which shows
    // that phrase, key object and raw bytes lead to the same cipher.
    EXPECT_EQ(CryptUtils::Decrypt(CryptUtils::Encrypt(text, "Wq7LpZ3xKb9NdT2vRm5Y"), key), text);
    EXPECT_EQ(CryptUtils::Decrypt(CryptUtils::Encrypt(text, key), key->Key, key->IV), text);
    const std::string encrypted = CryptUtils::Encrypt(text);
    EXPECT_EQ(encrypted, CryptUtils::Encrypt(text)) << "same text and key give the same form";
    EXPECT_EQ(encrypted.find_first_of("\r\n"), std::string::npos);
}

TEST_F(CryptUtilsTest, BadInputDecryptsToTheEmptyText) {
    const std::string encrypted = CryptUtils::Encrypt("a save text that spans several AES blocks", "right");
    // The 41-character text encrypts to 48 bytes, or 64 characters. Cutting four leaves 45 bytes
    // and keeping 24 leaves 18, neither a whole number of 16-byte blocks. The altered character at
    // index 10 lies in the first block; in CBC mode this leaves the padding in the third block
    // intact, so the empty result must come from a check other than padding.
    const std::string cases[] = {
        "",
        "not base64 at all!",
        "AAAA",
        encrypted.substr(0, encrypted.size() - 4),
        encrypted.substr(0, 24),
        std::string(encrypted).replace(10, 1, encrypted[10] == 'A' ? "B" : "A"),
    };
    for (const std::string& bad : cases) EXPECT_EQ(CryptUtils::Decrypt(bad, "right"), "") << bad;
    // Bytes decrypted with a wrong key end in valid-looking padding about once in 256 times, so
    // many phrases are tried instead of one.
    for (int attempt = 0; attempt < 64; ++attempt)
        EXPECT_EQ(CryptUtils::Decrypt(encrypted, "wrong" + std::to_string(attempt)), "") << attempt;
}

TEST_F(CryptUtilsTest, ArgumentErrorsNameTheArgument) {
    const std::vector<std::uint8_t> key(32, 1), iv(16, 2);
    // Returns the message of an invalid_argument or "no error"; an exception of another type
    // passes through and fails the test.
    const auto message = [](auto call) {
        try {
            call();
        } catch (const std::invalid_argument& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    // In each of these calls one argument is bad and the others are valid, so the name reported
    // can only come from that one.
    EXPECT_EQ(message([&] { CryptUtils::Encrypt("", key, iv); }), "plainText");
    EXPECT_EQ(message([&] { CryptUtils::Encrypt("x", std::vector<std::uint8_t>{}, iv); }), "Key");
    EXPECT_EQ(message([&] { CryptUtils::Encrypt("x", key, std::vector<std::uint8_t>{}); }), "IV");
    EXPECT_EQ(message([&] { CryptUtils::Encrypt("x", std::shared_ptr<CryptKey>{}); }), "key");
    EXPECT_EQ(message([&] { CryptUtils::DecryptStringFromBytesAes({}, key, iv); }), "cipherText");
    EXPECT_THROW(CryptUtils::Encrypt("x", std::vector<std::uint8_t>(31, 1), iv), std::invalid_argument);
    EXPECT_THROW(CryptUtils::Encrypt("x", key, std::vector<std::uint8_t>(17, 1)), std::invalid_argument);
    // A key of the wrong length makes Encrypt throw, but Decrypt answers it with the empty text.
    EXPECT_EQ(CryptUtils::Decrypt(CryptUtils::Encrypt("x", key, iv), std::vector<std::uint8_t>(5, 1), iv), "");
}

TEST_F(CryptUtilsTest, InteroperatesWithTheOpensslCommandLine) {
    // The shell's "command -v" prints nothing for an unknown command, so an empty output means
    // openssl is absent.
    if (RunCommand("command -v openssl").empty()) GTEST_SKIP() << "no openssl command";
    const auto key = CryptKey::Get("Tm8pKd2RvN6fLs0YhG4w");
    // With -K and -iv openssl takes the key bytes as they are and derives none from a phrase; -A
    // keeps the Base64 on one line, as CryptUtils writes it.
    const std::string arguments = " -K " + Hex(key->Key) + " -iv " + Hex(key->IV) + " -base64 -A";
    const std::string text = "{\"items\":[ \"Grüße\" ]}\nsecond line";

    WriteFile(root / "ours.txt", CryptUtils::Encrypt(text, key));
    EXPECT_EQ(RunCommand("openssl enc -aes-256-cbc -d" + arguments + " -in '" + (root / "ours.txt").string() + "'"),
              text);

    WriteFile(root / "plain.txt", text);
    const std::string theirs =
        RunCommand("openssl enc -aes-256-cbc -e" + arguments + " -in '" + (root / "plain.txt").string() + "'");
    EXPECT_EQ(CryptUtils::Decrypt(theirs, key), text);
    // Equality of the encrypted forms holds because both sides use the same IV and the same
    // padding.
    EXPECT_EQ(theirs, CryptUtils::Encrypt(text, key));
}

} // namespace
