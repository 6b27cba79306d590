#include "game/autoplay/hash/BoardStateHash.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

namespace AutoplayTest {
namespace {

using KMatchThree::Autoplay::BoardStateHash;

// The hash's values are a contract: this is FNV-1a fed one byte at a time, numbers as their eight
// bytes lowest first, as saved hashes were made.
struct ByteByByte {
    std::uint64_t value = 14695981039346656037ull;
    void Byte(std::uint8_t byte) {
        value ^= byte;
        value *= 1099511628211ull;
    }
    void Number(std::int64_t number) {
        auto bits = static_cast<std::uint64_t>(number);
        for (int index = 0; index < 8; ++index, bits >>= 8) Byte(static_cast<std::uint8_t>(bits & 0xff));
    }
};

TEST(BoardStateHashTest, NumbersAndTextsFoldAsTheirBytesOneByOne) {
    constexpr auto lowest = std::numeric_limits<std::int64_t>::min();
    constexpr auto highest = std::numeric_limits<std::int64_t>::max();
    // Every count of significant bytes, zero and sign bits included.
    const std::vector<std::int64_t> numbers = {0,          1,         -1,        0xff,
                                               0x100,      0x1234,    0xffffff,  0x1000000,
                                               0x7f00ff00, 1ll << 40, 1ll << 48, 0x00ff000000000000ll,
                                               1ll << 56,  highest,   lowest,    lowest + 1,
                                               -256,       -0x10000,  42};
    BoardStateHash hash;
    ByteByByte expected;
    for (const std::int64_t number : numbers) {
        hash.AddNumber(number);
        expected.Number(number);
        ASSERT_EQ(hash.Value(), expected.value) << number;
    }
    for (const std::string_view text :
         {std::string_view(), std::string_view("SimpleChip"), std::string_view("\0a\0", 3)}) {
        hash.AddText(text);
        expected.Number(static_cast<std::int64_t>(text.size()));
        for (const char character : text) expected.Byte(static_cast<std::uint8_t>(character));
        ASSERT_EQ(hash.Value(), expected.value) << text;
    }
    EXPECT_EQ(hash.ToString().size(), 16u);
}

} // namespace
} // namespace AutoplayTest
