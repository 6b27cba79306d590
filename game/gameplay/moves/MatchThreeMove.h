#pragma once

#include "framework/core/values/Int2.h"

#include <cstdint>
#include <memory>

namespace KMatchThree::Core {

class MatchThreeSolution;

/// One possible swap found by the move search and what it would make.
struct MatchThreeMove {
    /// The coordinate of the first slot.
    Korvane::Utilities::int2 A;
    /// The coordinate of the second slot, the right or top neighbour of the first.
    Korvane::Utilities::int2 B;
    /// The better of the two match solutions; for a mix or a power-up, the two chips.
    std::shared_ptr<MatchThreeSolution> solution;
    /// 1000 for a mix, 100 for a swap-activated power-up, else the sum of both solutions' potentials.
    std::int32_t potencial = 0;
};

} // namespace KMatchThree::Core
