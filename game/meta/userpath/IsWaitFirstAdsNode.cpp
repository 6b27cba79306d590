/*
 * Declines every request: value stays untouched and the result is false.
 */
#include "game/meta/userpath/IsWaitFirstAdsNode.h"

namespace Korvane::Store {

bool IsWaitFirstAdsNode::TryGetValue(std::any&) { return false; }

} // namespace Korvane::Store
