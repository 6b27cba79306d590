/*
 * Starts a box with one layer and single-point rewards.
 */
#include "game/board/blocks/SimpleBlock.h"

namespace KMatchThree::Core {

SimpleBlock::SimpleBlock() {
    scoreReward = 1;
    layersCount = 1;
    layer = 1;
    layerScoreReward = 1;
}

} // namespace KMatchThree::Core
