#include "game/autoplay/moves/MovesFile.h"

#include <gtest/gtest.h>

namespace {

using namespace KMatchThree::Autoplay;
using Korvane::Utilities::int2;

TEST(MovesFileTest, WrittenMovesReadBackTheSame) {
    const std::vector<PlayedMove> moves = {
        {int2(0, 0), int2(1, 0)}, {int2(3, 5), int2(3, 4)}, {int2(-1, 2), int2(0, 2)}};
    const std::string text = MovesFile::Write("12", moves);
    EXPECT_EQ(text, "# level 12\n0 0 1 0\n3 5 3 4\n-1 2 0 2\n");
    EXPECT_EQ(MovesFile::Read(text), moves);
    EXPECT_EQ(MovesFile::Read("\r\n  # a comment\n\n2 2 2 3\r\n"), (std::vector<PlayedMove>{{int2(2, 2), int2(2, 3)}}));
}

TEST(MovesFileTest, NamesTheLineThatIsNotAMove) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"0 0 1\n", "line 1: a move is four whole numbers: ax ay bx by"},
        {"0 0 1 0\n0 0 1 0 5\n", "line 2: a move is four whole numbers: ax ay bx by"},
        {"a b c d\n", "line 1: a move is four whole numbers: ax ay bx by"},
        {"0 0 2 0\n", "line 1: the two slots of a move are not neighbours"},
        {"0 0 1 1\n", "line 1: the two slots of a move are not neighbours"},
        {"0 0 0 0\n", "line 1: the two slots of a move are not neighbours"},
        {"# x\n9999999999 0 0 0\n", "line 2: a coordinate is out of range"},
    };
    for (const auto& [text, message] : cases) {
        try {
            MovesFile::Read(text);
            ADD_FAILURE() << "read without a fault: " << text;
        } catch (const MovesFileError& error) {
            EXPECT_EQ(error.what(), message) << text;
        }
    }
}

} // namespace
