/*
 * Checks Base64 in both directions on inputs of 0 to 6 bytes and on bytes outside ASCII, then
 * which malformed texts the decoder answers with no value instead of a partial result.
 */
#include "engine/platform/Base64.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

TEST(Base64Test, EncodesTheStandardVectors) {
    // One byte leaves two padding signs: 0x66 is 011001 10, filled up to the values 25 and 32, so
    // "Zg==".
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string_view("\xff\xfe\x00", 3), "//4A"},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Engine::Base64::Encode(Bytes(plain)), encoded);
        EXPECT_EQ(Engine::Base64::Decode(encoded), Bytes(plain)) << encoded;
    }
    const std::vector<std::uint8_t> zeros = {0, 0, 0};
    EXPECT_EQ(Engine::Base64::Decode("AAAA"), zeros);
}

TEST(Base64Test, SkipsWhiteSpaceAndRefusesEverythingElse) {
    EXPECT_EQ(Engine::Base64::Decode(" Zm9v\r\nYmFy\n"), Bytes("foobar"));
    // Wrong length, foreign characters, misplaced padding and the URL alphabet are refused.
    for (const std::string_view bad : {"Zm9", "Zm9v!", "Z=9v", "Zg==Zm9v", "Zm=v", "====", "Zg=", "-_-_"})
        EXPECT_FALSE(Engine::Base64::Decode(bad).has_value()) << bad;
}

} // namespace
