/*
 * Checks the text form of played moves in both directions: one move a line, written as the x y
 * pairs of its slots, and a fault reported with its line number.
 */
#include "game/autoplay/moves/MovesFile.h"

#include <gtest/gtest.h>

namespace {

using namespace KMatchThree::Autoplay;
using Korvane::Utilities::int2;

TEST(MovesFileTest, WrittenMovesReadBackTheSame) {
    // Swaps, a tap and a chain.
    const std::vector<PlayedMove> moves = {{int2(0, 0), int2(1, 0)},
                                           {int2(3, 5), int2(3, 4)},
                                           {int2(-1, 2), int2(0, 2)},
                                           {int2(4, 4)},
                                           {int2(1, 1), int2(1, 2), int2(2, 2), int2(2, 1)}};
    const std::string text = MovesFile::Write("12", moves);
    EXPECT_EQ(text, "# level 12\n0 0 1 0\n3 5 3 4\n-1 2 0 2\n4 4\n1 1 1 2 2 2 2 1\n");
    // The level heading is read as a comment, so it does not come back as a move.
    EXPECT_EQ(MovesFile::Read(text), moves);
    // Carriage returns, blank lines and spaces before a comment are passed over.
    EXPECT_EQ(MovesFile::Read("\r\n  # a comment\n\n2 2 2 3\r\n"), (std::vector<PlayedMove>{{int2(2, 2), int2(2, 3)}}));
}

TEST(MovesFileTest, NamesTheLineThatIsNotAMove) {
    // Neighbours differ by exactly 1 in x and y together: 0 0 to 1 1 makes 2 and 0 0 to 0 0 makes
    // 0, so both fail. Comment lines count towards the line number. The last case is also no pair
    // of neighbours, yet it must report the range, so that check comes first.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"0 0 1\n", "line 1: a move is whole numbers in pairs: x y for each slot"},
        {"0 0 1 0\n0 0 1 0 5\n", "line 2: a move is whole numbers in pairs: x y for each slot"},
        {"a b c d\n", "line 1: a move is whole numbers in pairs: x y for each slot"},
        {"0 0 1 0x\n", "line 1: a move is whole numbers in pairs: x y for each slot"},
        {"0 0 2 0\n", "line 1: two slots of a move in a row are not neighbours"},
        {"0 0 1 1\n", "line 1: two slots of a move in a row are not neighbours"},
        {"0 0 0 0\n", "line 1: two slots of a move in a row are not neighbours"},
        {"0 0 0 1 1 2\n", "line 1: two slots of a move in a row are not neighbours"},
        {"# x\n9999999999 0 0 0\n", "line 2: a coordinate is out of range"},
    };
    for (const auto& [text, message] : cases) {
        try {
            MovesFile::Read(text);
            // Reached only if Read returns, so a bad line that is accepted fails the test as well.
            ADD_FAILURE() << "read without a fault: " << text;
        } catch (const MovesFileError& error) {
            EXPECT_EQ(error.what(), message) << text;
        }
    }
}

} // namespace
