/*
 * Checks the choices of the bots made by name and seed: a bot gets the ratings of the moves and
 * answers with an index into them, or with nothing when there are none.
 */
#include "game/autoplay/bots/AutoplayBot.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace KMatchThree::Autoplay;

// Gives the braced ratings a vector type, since auto alone would deduce an initializer list.
std::vector<std::int32_t> Rated(const std::vector<std::int32_t>& ratings) { return ratings; }

TEST(AutoplayBotTest, EachBotChoosesAsItsNameSays) {
    const auto moves = Rated({3, 9, 1, 9, 4});
    EXPECT_EQ(AutoplayBot::Create("first", 1)->Choose(moves), 0u);
    // The best rating, and of two equals the first in search order.
    EXPECT_EQ(AutoplayBot::Create("greedy", 1)->Choose(moves), 1u);
    for (const std::string& name : AutoplayBot::Names())
        EXPECT_EQ(AutoplayBot::Create(name, 1)->Choose({}), std::nullopt);
    // An unknown name gives null, not a default bot.
    EXPECT_EQ(AutoplayBot::Create("clever", 1), nullptr);
}

TEST(AutoplayBotTest, TheRandomBotRepeatsItsChoicesForOneSeedAndReachesEveryMove) {
    const auto moves = Rated({1, 1, 1, 1, 1});
    auto first = AutoplayBot::Create("random", 42);
    auto second = AutoplayBot::Create("random", 42);
    auto other = AutoplayBot::Create("random", 43);
    std::set<std::size_t> seen;
    bool differs = false;
    for (int draw = 0; draw < 200; ++draw) {
        const auto choice = first->Choose(moves);
        ASSERT_TRUE(choice);
        ASSERT_LT(*choice, moves.size());
        // Both bots of seed 42 draw once a round, so they stay in step.
        EXPECT_EQ(choice, second->Choose(moves));
        // Once a difference is found, the other bot is no longer asked.
        differs = differs || choice != other->Choose(moves);
        seen.insert(*choice);
    }
    EXPECT_EQ(seen.size(), moves.size());
    EXPECT_TRUE(differs);
}

} // namespace
