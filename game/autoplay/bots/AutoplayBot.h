#pragma once

#include "framework/core/values/KRandom.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace KMatchThree::Autoplay {

/// A player without hands: given the ratings of the moves the play mode's search found, in search
/// order, it picks one.
class AutoplayBot {
public:
    virtual ~AutoplayBot() = default;
    /// The index of the chosen move; none when there are no moves.
    virtual std::optional<std::size_t> Choose(const std::vector<std::int32_t>& ratings) = 0;

    /// The bot of that name ("first", "random" or "greedy"), its draws seeded; none for another name.
    static std::unique_ptr<AutoplayBot> Create(const std::string& name, std::int64_t seed);
    /// The names Create knows, in the order the usage text lists them.
    static const std::vector<std::string>& Names();
};

/// Always the first move of the search.
class FirstBot final : public AutoplayBot {
public:
    std::optional<std::size_t> Choose(const std::vector<std::int32_t>& ratings) override;
};

/// Any move, each as likely, drawn from a generator of its own so the game's draws are not disturbed.
class RandomBot final : public AutoplayBot {
public:
    explicit RandomBot(std::int64_t seed) : random(seed) {}
    std::optional<std::size_t> Choose(const std::vector<std::int32_t>& ratings) override;

private:
    Korvane::Utilities::KRandom random;
};

/// The move the search rates highest; the first in search order among equals.
class GreedyBot final : public AutoplayBot {
public:
    std::optional<std::size_t> Choose(const std::vector<std::int32_t>& ratings) override;
};

} // namespace KMatchThree::Autoplay
