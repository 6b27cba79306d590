#pragma once

#include "game/screens/rewards/ChestRewardPopup.h"

#include <cstdint>
#include <string>

/// The older reward popup, kept beside the chest reward popup with the same layout, clips and flying icons: it
/// takes only currency packs, its claim sends no analytics, its icons fly to no counter and it closes as soon as
/// they have arrived.
class RewardPopup : public ChestRewardPopup {
public:
    RewardPopup();

    /// Prepares the currency pack of that ID as a chest; nothing is shown when the catalogue has no such pack.
    void SetInfo(const std::string& rewardID, std::int32_t rewardIndex);
    /// Whether at least one item is shown (the older spelling).
    bool IsExsitReward() const { return IsExistReward(); }
};
