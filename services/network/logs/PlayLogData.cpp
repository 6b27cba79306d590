/*
 * Collects the counters of one level run and turns them into an ordered list of JSON fields. The
 * user, level and difficulty are fixed at construction; the Set methods overwrite their values,
 * while the Use methods add one to a counter. Members only reads this state, so it can be called
 * at any point and more than once.
 */
#include "services/network/logs/PlayLogData.h"

#include <algorithm>

namespace KMatchThree::Services {

namespace {

// Clears the target first, so a shorter list leaves zeros instead of values from an earlier call.
// Two goals {7, 3} become 7, 3, 0, 0, and a fifth goal is dropped.
void CopyGoals(std::span<const std::int32_t> from, std::array<std::int32_t, 4>& to) {
    to.fill(0);
    std::copy_n(from.begin(), std::min<std::size_t>(from.size(), to.size()), to.begin());
}

} // namespace

PlayLogData::PlayLogData(std::string user, std::int32_t levelOrder, std::int32_t difficulty)
    : userID(std::move(user)), level(levelOrder), difficult(difficulty) {}

void PlayLogData::SetLevelMove(std::int32_t value) { levelMove = value; }

void PlayLogData::SetLevelGoal(std::span<const std::int32_t> goals) { CopyGoals(goals, goal); }

void PlayLogData::SetRemainGoal(std::span<const std::int32_t> goals) { CopyGoals(goals, r_goal); }

void PlayLogData::UseMove() { ++useMove; }

void PlayLogData::UseIngameBooster(std::int32_t num) {
    // The sign is checked before the cast, because -1 as a size_t would become a huge index.
    if (num >= 0 && num < static_cast<std::int32_t>(in_booster.size())) ++in_booster[static_cast<std::size_t>(num)];
}

// The conditional yields the counter itself, not a copy, so the increment lands in the member.
void PlayLogData::UseContinue(bool bFree) { ++(bFree ? r_continue : l_continue); }

void PlayLogData::SetResult(std::int32_t value, std::int32_t finalScore, std::int32_t stars) {
    result = value;
    score = finalScore;
    star = stars;
}

void PlayLogData::SetChosenBoosters(const std::vector<std::string>& itemIds) {
    // An empty list leaves the marks as they are; a list with entries rewrites all three.
    if (itemIds.empty()) return;
    // The position here is the slot in r_booster, so it also decides the exported key: the bomb at
    // index 1 is written as "r_booster2".
    const char* ids[] = {"Pre_RocketBooster", "Pre_BombBooster", "Pre_RainbowBooster"};
    for (std::size_t i = 0; i < r_booster.size(); ++i)
        r_booster[i] = std::find(itemIds.begin(), itemIds.end(), ids[i]) != itemIds.end() ? 1 : 0;
}

std::vector<std::pair<std::string, Engine::JsonField>> PlayLogData::Members() const {
    using Engine::JsonField;
    std::vector<std::pair<std::string, JsonField>> members{
        {"userID", JsonField::String(userID)},          {"level", JsonField::Integer(level)},
        {"difficult", JsonField::Integer(difficult)},   {"result", JsonField::Integer(result)},
        {"score", JsonField::Integer(score)},           {"star", JsonField::Integer(star)},
        {"r_continue", JsonField::Integer(r_continue)}, {"l_continue", JsonField::Integer(l_continue)},
    };
    // Slots count from 0 but keys from 1, here and in the loops below, so goal[3] is written as
    // "goal4".
    for (std::size_t i = 0; i < r_booster.size(); ++i)
        members.emplace_back("r_booster" + std::to_string(i + 1), JsonField::Integer(r_booster[i]));
    for (std::size_t i = 0; i < in_booster.size(); ++i)
        members.emplace_back("in_booster" + std::to_string(i + 1), JsonField::Integer(in_booster[i]));
    members.emplace_back("useMove", JsonField::Integer(useMove));
    members.emplace_back("levelMove", JsonField::Integer(levelMove));
    for (std::size_t i = 0; i < goal.size(); ++i)
        members.emplace_back("goal" + std::to_string(i + 1), JsonField::Integer(goal[i]));
    for (std::size_t i = 0; i < r_goal.size(); ++i)
        members.emplace_back("r_goal" + std::to_string(i + 1), JsonField::Integer(r_goal[i]));
    return members;
}

} // namespace KMatchThree::Services
