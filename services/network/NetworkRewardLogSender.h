#pragma once

#include "game/screens/rewards/RewardLogSender.h"

namespace KMatchThree::Services {

/// The reward popups' log through the live game-server client: its pending reward log, sent as packet 1104.
class NetworkRewardLogSender final : public Screens::IRewardLogSender {
public:
    /// Opens the live manager's reward log; nothing without one.
    void Open(std::int32_t rewardIndex) override;
    /// Records the item in the pending log.
    void SetItem(std::string_view itemID, std::int32_t count) override;
    /// Whether the live manager holds a reward log.
    bool IsPending() const override;
    /// Sends the pending log.
    void Send() override;
};

} // namespace KMatchThree::Services
