/*
 * Works out how far a level number has filled its stage's chest gauge, which chest the stage's
 * last step opens, and the bar widths before and after the clear. Of makes the value, and the text
 * and width methods read just its step and steps.
 */
#include "game/screens/levelend/ClearChestGauge.h"

#include <algorithm>

namespace KMatchThree {

ClearChestGauge ClearChestGauge::Of(std::int32_t level, bool firstRewardTaken) {
    ClearChestGauge gauge;
    if (level < 9) {
        gauge.steps = 8;
        gauge.step = level;
        if (level == 8 && !firstRewardTaken) gauge.rewardID = "first_reward";
    } else if (level <= 20) {
        // Level 12 is step 4 of 12, so the bar grows from 131 to about 174.7 of 524.
        gauge.steps = 12;
        gauge.step = level - 8;
        if (level == 20) gauge.rewardID = "first_episode_clear";
    } else {
        gauge.steps = 20;
        // Level 45 gives 44 % 20 + 1 = step 5, and level 60 gives step 20 with chest 20 / 20 % 6 +
        // 1 = 2.
        gauge.step = (level - 1) % 20 + 1;
        // The six episode chests take turns from level 40 on (the pack IDs are spelled so).
        if (gauge.step == 20) gauge.rewardID = "episdoe_clear_" + std::to_string((level - 40) / 20 % 6 + 1);
    }
    return gauge;
}

bool ClearChestGauge::IsCurrentEpisode(std::int32_t level, std::int32_t lastCleared) {
    // Last cleared 20 gives base 20, so levels 21 to 40 count and level 20 itself no longer does.
    const std::int32_t base = lastCleared / 20 * 20;
    return base + 1 <= level && level <= base + 20;
}

std::string ClearChestGauge::Text() const { return std::to_string(step) + " / " + std::to_string(steps); }

float ClearChestGauge::TargetWidth() const {
    return steps > 0 ? static_cast<float>(step) / static_cast<float>(steps) * fullWidth : 0.0f;
}

float ClearChestGauge::StartWidth() const {
    // A step of 0 would give a negative width, hence the floor at zero.
    return steps > 0 ? std::max(0.0f, static_cast<float>(step - 1) / static_cast<float>(steps) * fullWidth) : 0.0f;
}

} // namespace KMatchThree
