#include "game/autoplay/bots/MoveSearch.h"

#include "tests/game/gameplay/MatchBoardFixture.h"

#include "game/gameplay/chain/MatchChainGameplay.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <utility>

namespace AutoplayTest {
namespace {

using KMatchThree::Autoplay::CandidateMove;
using KMatchThree::Autoplay::MoveSearch;
using Korvane::Utilities::int2;

class MoveSearchTest : public MatchTest::MatchBoardFixture {};

// The chain search offers, from every slot that starts a chain, the longest path of one colour it
// finds, rated by its length. The board is wider than high and has holes, so each colour read for a
// slot must be that slot's own wherever it sits.
TEST_F(MoveSearchTest, EveryStartOffersItsLongestPathOfOneColour) {
    Picture({"RRR#G", "BGRYG", "#BBYG"});
    KMatchThree::Core::MatchChainGameplay gameplay;
    gameplay.slots = registry;
    const std::vector<CandidateMove> found = MoveSearch::Find(gameplay);

    // The start of every path and its length; a slot whose neighbours are all of other colours, or
    // missing, starts none.
    const std::map<std::pair<int, int>, std::int32_t> expected = {
        {{0, 2}, 4}, {{1, 2}, 3}, {{2, 2}, 3}, {{2, 1}, 4}, // the red hook
        {{4, 0}, 3}, {{4, 1}, 2}, {{4, 2}, 3},              // the green column
        {{1, 0}, 2}, {{2, 0}, 2},                           // the blue pair beside a hole
        {{3, 0}, 2}, {{3, 1}, 2},                           // the yellow pair under a hole
    };
    std::map<std::pair<int, int>, std::int32_t> offered;
    for (const CandidateMove& candidate : found) {
        const auto& slots = candidate.move.slots;
        ASSERT_GE(slots.size(), 2u);
        EXPECT_EQ(candidate.rating, static_cast<std::int32_t>(slots.size()));
        const auto colour = At(slots.front().X(), slots.front().Y())->GetCurrentColor();
        for (std::size_t index = 0; index < slots.size(); ++index) {
            const int2 at = slots[index];
            EXPECT_TRUE(At(at.X(), at.Y())->GetCurrentColor().IsMatchWith(colour)) << at.X() << "," << at.Y();
            if (index == 0) continue;
            const int2 before = slots[index - 1];
            EXPECT_EQ(std::abs(at.X() - before.X()) + std::abs(at.Y() - before.Y()), 1)
                << "a path steps to a straight neighbour";
            for (std::size_t earlier = 0; earlier < index; ++earlier)
                EXPECT_FALSE(slots[earlier] == at) << "a path passes a slot once";
        }
        EXPECT_TRUE(offered.emplace(std::pair{slots.front().X(), slots.front().Y()}, candidate.rating).second)
            << "one path a start";
    }
    EXPECT_EQ(offered, expected);
}

} // namespace
} // namespace AutoplayTest
