/*
 * Holds the strategies that pick a move from a list of ratings, and builds them by name. They
 * return an index into the caller's list, so its order must match the moves.
 */
#include "game/autoplay/bots/AutoplayBot.h"

namespace KMatchThree::Autoplay {

std::unique_ptr<AutoplayBot> AutoplayBot::Create(const std::string& name, std::int64_t seed) {
    if (name == "first") return std::make_unique<FirstBot>();
    if (name == "random") return std::make_unique<RandomBot>(seed);
    if (name == "greedy") return std::make_unique<GreedyBot>();
    return nullptr;
}

const std::vector<std::string>& AutoplayBot::Names() {
    static const std::vector<std::string> names = {"first", "random", "greedy"};
    return names;
}

std::optional<std::size_t> FirstBot::Choose(const std::vector<std::int32_t>& ratings) {
    if (ratings.empty()) return std::nullopt;
    return 0;
}

std::optional<std::size_t> RandomBot::Choose(const std::vector<std::int32_t>& ratings) {
    if (ratings.empty()) return std::nullopt;
    // The empty check above also prevents a division by zero here. The remainder keeps the index
    // in range: a draw of 17 over 5 moves gives 2.
    return static_cast<std::size_t>(random.Next()) % ratings.size();
}

std::optional<std::size_t> GreedyBot::Choose(const std::vector<std::int32_t>& ratings) {
    if (ratings.empty()) return std::nullopt;
    std::size_t best = 0;
    for (std::size_t index = 1; index < ratings.size(); ++index)
        if (ratings[index] > ratings[best]) best = index;
    return best;
}

} // namespace KMatchThree::Autoplay
