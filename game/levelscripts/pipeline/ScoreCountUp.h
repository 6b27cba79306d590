#pragma once

#include <cstdint>

namespace KMatchThree::Core {

/// The score shown after one frame of counting up towards the score: it moves by the distance
/// divided by 20 (truncated) plus 1, and reaches the score when it is at most that far. A score
/// below the one shown is counted down the same way.
std::int32_t NextShownScore(std::int32_t shown, std::int32_t score);

} // namespace KMatchThree::Core
