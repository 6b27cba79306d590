#pragma once

#include "engine/net/Json.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace KMatchThree::Services {

/// The log of one reward handed out, sent as packet 1104 when it is claimed.
class RewardLogData {
public:
    /// The seven items a reward log counts, in their key order.
    static constexpr std::array<std::string_view, 7> itemIds = {"Coin",
                                                                "Ingame_HammerBooster",
                                                                "Ingame_PlusBooster",
                                                                "Ingame_SuffleBooster",
                                                                "Pre_RocketBooster",
                                                                "Pre_BombBooster",
                                                                "Pre_RainbowBooster"};

    /// A log of the reward index for the user id, with the player's holdings of the seven items now.
    RewardLogData(std::string userID, std::int32_t rewardIndex, const std::array<std::int32_t, 7>& holdings);
    /// Records that the reward grants count of the item: its "get_" key becomes count and its holding grows by
    /// count. Any id outside the seven is ignored.
    void SetItem(std::string_view itemID, std::int32_t count);
    /// The record's own keys, in order (the envelope goes before them).
    std::vector<std::pair<std::string, Engine::JsonField>> Members() const;

private:
    std::string userID;
    std::int32_t rewardIndex = 0;
    std::array<std::int32_t, 7> held{}, granted{};
};

} // namespace KMatchThree::Services
