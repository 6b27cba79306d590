#include "tests/game/gameplay/MatchBoardFixture.h"

#include "game/autoplay/hash/BoardStateHash.h"
#include "game/board/slotcontent/SlotContentInterfaces.h"
#include "game/gameplay/swap/MatchThreeGameplay.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <string>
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
    void Text(std::string_view text) {
        Number(static_cast<std::int64_t>(text.size()));
        for (const char character : text) Byte(static_cast<std::uint8_t>(character));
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
    // The text is the value's sixteen hexadecimal digits, zeros in front kept; a run of small numbers
    // reaches values with zero leading digits.
    const auto hex = [](std::uint64_t value) {
        char text[17];
        std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
        return std::string(text);
    };
    bool leadingZero = false;
    for (std::int64_t number = 0; number < 64; ++number) {
        hash.AddNumber(number);
        expected.Number(number);
        ASSERT_EQ(hash.ToString(), hex(expected.value)) << number;
        // Written over a text, longer or shorter, the digits are the whole of it.
        std::string written = number % 2 ? std::string(40, 'x') : std::string("ab");
        hash.WriteTo(written);
        ASSERT_EQ(written, hex(expected.value)) << number;
        leadingZero = leadingZero || hex(expected.value).front() == '0';
    }
    EXPECT_TRUE(leadingZero);
}

// The bytes of a state of the board, folded one by one.
void ExpectState(ByteByByte& expected, const KMatchThree::Core::Slots& registry, std::int64_t turns) {
    for (const auto& [coordinate, slot] : registry.all) {
        if (!slot) continue;
        expected.Number(coordinate.X());
        expected.Number(coordinate.Y());
        std::int64_t count = 0;
        for (const auto& stack : slot->content) count += static_cast<std::int64_t>(stack.second.size());
        expected.Number(count);
        for (const auto& stack : slot->content)
            for (const auto& content : stack.second) {
                expected.Text(content->ID());
                expected.Number(static_cast<std::int64_t>(content->colorInfo().type));
                expected.Number(content->colorInfo().ID);
                const auto* layered = dynamic_cast<const KMatchThree::Core::ILayered*>(content.get());
                expected.Number(layered ? layered->layer : -1);
            }
    }
    expected.Number(0);
    expected.Number(turns);
    expected.Number(-1);
}

class BoardStateHashBoardTest : public MatchTest::MatchBoardFixture {};

// A board's state folds as its bytes one by one, whatever hash it starts from: the pieces' IDs and the
// layers of a piece without layers fold through kept runs, which must give what the bytes give from
// every start.
TEST_F(BoardStateHashBoardTest, AStateFoldsAsItsBytesOneByOneFromAnyStart) {
    Picture({"RGSB", "X.UR", "BgY*"});
    KMatchThree::Core::MatchThreeGameplay gameplay;
    gameplay.slots = registry;
    gameplay.turns = 300;
    const auto expectState = [&](ByteByByte& expected) { ExpectState(expected, *registry, gameplay.turns); };
    // The board changes between states as turns change it: a colour and a layer in place, a piece
    // taken off one slot and put on another, two pieces trading slots; and the registry's walk empties an entry, or
    // puts a slot into another's, while the set of slots stays.
    const std::vector<std::function<void()>> changes = {
        [this] { ContentAt(3, 2)->SetColorInfo(KMatchThree::Core::ItemColorInfo::ByID(4)); },
        [this] {
            const auto piece = ContentAt(2, 1);
            At(2, 1)->RemoveContent(piece);
            At(1, 1)->AddContent(piece);
        },
        [this] { dynamic_cast<KMatchThree::Core::ILayered&>(*ContentAt(0, 1)).layer = 7; },
        [this] { registry->all.find(Korvane::Utilities::int2(3, 0))->second.reset(); },
        [this] {
            auto& from = registry->all.find(Korvane::Utilities::int2(2, 0))->second;
            registry->all.find(Korvane::Utilities::int2(1, 0))->second = from;
            from.reset();
        },
        // Two slots trade pieces of different IDs: each slot's earlier piece names the other's ID.
        [this] {
            const auto block = ContentAt(0, 1);
            const auto chip = ContentAt(3, 2);
            At(0, 1)->RemoveContent(block);
            At(3, 2)->RemoveContent(chip);
            At(0, 1)->AddContent(chip);
            At(3, 2)->AddContent(block);
        },
    };
    BoardStateHash hash;
    ByteByByte expected;
    // Each state starts where the last one left the hash, so every piece folds from another start.
    for (int state = 0; state < 70; ++state) {
        if (state % 10 == 9) changes[static_cast<std::size_t>(state / 10) % changes.size()]();
        hash.AddState(gameplay, nullptr);
        expectState(expected);
        ASSERT_EQ(hash.Value(), expected.value) << "state " << state;
        hash.AddNumber(state);
        expected.Number(state);
    }
}

// Each run hashes a board of its own, and a hash writes over the kept slots of the one before it on the
// thread: boards built in turn, often in the blocks of the last one's slots, with as many piece changes
// and other pieces, each fold as their own bytes.
TEST_F(BoardStateHashBoardTest, HashesOfBoardsBuiltInTurnFoldOnlyTheirOwnPieces) {
    const std::vector<std::vector<std::string>> pictures = {
        {"RGSB", "X.UR", "BgY*"},
        {"GRBS", "UX.B", "gBRY"},
        {"RGSB", "X.UR", "BgY*"},
        {"YYYY", "RRRR", "GGGG"},
        {"RG", "BY"},
        {"RGSB", "X.UR", "BgY*"},
    };
    for (std::size_t index = 0; index < pictures.size(); ++index) {
        TearDown();
        SetUp();
        Picture(pictures[index]);
        KMatchThree::Core::MatchThreeGameplay gameplay;
        gameplay.slots = registry;
        gameplay.turns = static_cast<std::int32_t>(index);
        BoardStateHash hash;
        ByteByByte expected;
        for (int state = 0; state < 2; ++state) {
            hash.AddState(gameplay, nullptr);
            ExpectState(expected, *registry, gameplay.turns);
            ASSERT_EQ(hash.Value(), expected.value) << "board " << index << ", state " << state;
        }
    }
}

} // namespace
} // namespace AutoplayTest
