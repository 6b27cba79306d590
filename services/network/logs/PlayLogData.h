#pragma once

#include "engine/net/Json.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace KMatchThree::Services {

/// The log of one level run, sent as packet 1103 when the run ends.
class PlayLogData {
public:
    /// A log of the level and difficulty with every counter 0, for the user id.
    PlayLogData(std::string userID, std::int32_t level, std::int32_t difficulty);

    /// The level's move limit.
    void SetLevelMove(std::int32_t levelMove);
    /// The counters of the first four goals at the start.
    void SetLevelGoal(std::span<const std::int32_t> goals);
    /// The counters of the first four goals when the level was lost.
    void SetRemainGoal(std::span<const std::int32_t> goals);
    /// One completed turn.
    void UseMove();
    /// One use of the hammer (0), plus (1) or shuffle (2) booster; any other number is ignored.
    void UseIngameBooster(std::int32_t num);
    /// One continue, free (the once-free and the advert continue) or paid with coins.
    void UseContinue(bool bFree);
    /// The run's outcome: 1 cleared or 0 failed, the score and the stars.
    void SetResult(std::int32_t result, std::int32_t score, std::int32_t star);
    /// Marks the pre-level boosters chosen for the run by their item ids.
    void SetChosenBoosters(const std::vector<std::string>& itemIds);

    /// The level order.
    std::int32_t Level() const { return level; }
    /// The record's own keys, in order (the envelope goes before them).
    std::vector<std::pair<std::string, Engine::JsonField>> Members() const;

private:
    std::string userID;
    std::int32_t level = 0, difficult = 0, result = 0, score = 0, star = 0;
    std::int32_t r_continue = 0, l_continue = 0;
    std::array<std::int32_t, 3> r_booster{}, in_booster{};
    std::int32_t useMove = 0, levelMove = 0;
    std::array<std::int32_t, 4> goal{}, r_goal{};
};

} // namespace KMatchThree::Services
