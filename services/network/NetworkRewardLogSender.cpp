/*
 * Forwards the reward popups' logging calls to whichever network manager is live at that moment,
 * and does nothing while there is none.
 */
#include "services/network/NetworkRewardLogSender.h"

#include "services/network/NetworkMgr.h"
#include "services/network/logs/RewardLogData.h"

namespace KMatchThree::Services {

void NetworkRewardLogSender::Open(std::int32_t rewardIndex) {
    if (const auto manager = NetworkMgr::Instance()) manager->OpenRewardLog(rewardIndex);
}

void NetworkRewardLogSender::SetItem(std::string_view itemID, std::int32_t count) {
    if (const auto manager = NetworkMgr::Instance(); manager && manager->RewardLog)
        manager->RewardLog->SetItem(itemID, count);
}

// Stays true after Send until the reply or failure arrives, since the manager drops its log in
// that handler.
bool NetworkRewardLogSender::IsPending() const {
    const auto manager = NetworkMgr::Instance();
    return manager && manager->RewardLog;
}

void NetworkRewardLogSender::Send() {
    if (const auto manager = NetworkMgr::Instance()) manager->SendRewardLog();
}

} // namespace KMatchThree::Services
