/*
 * Keeps two parallel arrays for one reward, the amounts granted and the holdings after the grant,
 * and lists both as JSON fields. An item's position in itemIds is its index in the two arrays and
 * in both key tables, which is how SetItem and Members agree on what a number belongs to.
 */
#include "services/network/logs/RewardLogData.h"

#include <algorithm>
#include <climits>

namespace KMatchThree::Services {

namespace {
// Both tables must keep the order of itemIds, since Members pairs keys and numbers by position
// alone. Swapping two entries would report one item under another's key.
constexpr std::array<std::string_view, 7> getKeys = {"get_coin",        "get_in_booster1", "get_in_booster2",
                                                     "get_in_booster3", "get_r_booster1",  "get_r_booster2",
                                                     "get_r_booster3"};
constexpr std::array<std::string_view, 7> holdKeys = {"coin",       "in_booster1", "in_booster2", "in_booster3",
                                                      "r_booster1", "r_booster2",  "r_booster3"};
} // namespace

RewardLogData::RewardLogData(std::string user, std::int32_t index, const std::array<std::int32_t, 7>& holdings)
    : userID(std::move(user)), rewardIndex(index), held(holdings) {}

// A repeated call for one item replaces the granted count but adds to the holding again: with 10
// held, counts 2 and then 3 leave 3 granted and 15 held.
void RewardLogData::SetItem(std::string_view itemID, std::int32_t count) {
    auto found = std::find(itemIds.begin(), itemIds.end(), itemID);
    if (found == itemIds.end()) return;
    auto index = static_cast<std::size_t>(found - itemIds.begin());
    granted[index] = count;
    // Holdings from a damaged inventory can sit near the limit; the sum stops there instead of wrapping.
    held[index] = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(static_cast<std::int64_t>(held[index]) + count, INT32_MIN, INT32_MAX));
}

std::vector<std::pair<std::string, Engine::JsonField>> RewardLogData::Members() const {
    using Engine::JsonField;
    std::vector<std::pair<std::string, JsonField>> members{{"userID", JsonField::String(userID)},
                                                           {"rewardIndex", JsonField::Integer(rewardIndex)}};
    for (std::size_t i = 0; i < getKeys.size(); ++i)
        members.emplace_back(std::string(getKeys[i]), JsonField::Integer(granted[i]));
    for (std::size_t i = 0; i < holdKeys.size(); ++i)
        members.emplace_back(std::string(holdKeys[i]), JsonField::Integer(held[i]));
    return members;
}

} // namespace KMatchThree::Services
