/*
 * Holds the one sender shared by all callers; it is never null, because installing none puts a
 * fresh offline sender in its place.
 */
#include "game/screens/rewards/RewardLogSender.h"

#include <utility>

namespace KMatchThree::Screens {
namespace {

std::shared_ptr<IRewardLogSender>& Installed() {
    static std::shared_ptr<IRewardLogSender> sender = std::make_shared<OfflineRewardLogSender>();
    return sender;
}

} // namespace

IRewardLogSender& RewardLogs::Sender() { return *Installed(); }

void RewardLogs::SetSender(std::shared_ptr<IRewardLogSender> sender) {
    Installed() = sender ? std::move(sender) : std::make_shared<OfflineRewardLogSender>();
}

} // namespace KMatchThree::Screens
