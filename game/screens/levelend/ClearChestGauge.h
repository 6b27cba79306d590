#pragma once

#include <cstdint>
#include <string>

namespace KMatchThree {

/// The episode chest's gauge of a cleared level: 8 steps for levels 1-8, 12 for 9-20, then 20 per
/// episode, and the chest that the last step of each stage opens.
struct ClearChestGauge {
    /// The gauge's width at full.
    static constexpr float fullWidth = 524.0f;

    /// The step this level fills.
    std::int32_t step = 0;
    /// The steps of its stage.
    std::int32_t steps = 0;
    /// The store pack of the chest opened by this level's first clear; empty for none.
    std::string rewardID;

    /// The gauge of a level; firstRewardTaken is the player's "first_reward" flag.
    static ClearChestGauge Of(std::int32_t level, bool firstRewardTaken);
    /// Whether the level lies in the episode after the last cleared level's.
    static bool IsCurrentEpisode(std::int32_t level, std::int32_t lastCleared);
    /// The text "step / steps".
    std::string Text() const;
    /// The width after this clear.
    float TargetWidth() const;
    /// The width before it.
    float StartWidth() const;
};

} // namespace KMatchThree
