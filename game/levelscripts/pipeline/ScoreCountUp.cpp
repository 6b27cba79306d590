#include "game/levelscripts/pipeline/ScoreCountUp.h"

#include <cstdlib>

namespace KMatchThree::Core {

std::int32_t NextShownScore(std::int32_t shown, std::int32_t score) {
    const std::int64_t distance = static_cast<std::int64_t>(score) - shown;
    // The step is taken from the distance's size: with a signed step a falling score would be moved
    // away from, never reached.
    const std::int64_t step = std::llabs(distance) / 20 + 1;
    if (std::llabs(distance) <= step) return score;
    return static_cast<std::int32_t>(shown + (distance > 0 ? step : -step));
}

} // namespace KMatchThree::Core
