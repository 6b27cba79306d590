#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace KMatchThree::Screens {

/// What the reward popups need of the game-server client's reward log: one log per reward, opened when the
/// reward is prepared, told each item it grants, and sent when the player claims it.
class IRewardLogSender {
public:
    virtual ~IRewardLogSender() = default;
    /// Drops any pending log and opens a new one for the reward index.
    virtual void Open(std::int32_t rewardIndex) = 0;
    /// Records an item count the pending log's reward grants; nothing without a pending log.
    virtual void SetItem(std::string_view itemID, std::int32_t count) = 0;
    /// Whether a log waits to be sent.
    virtual bool IsPending() const = 0;
    /// Sends the pending log; nothing without one.
    virtual void Send() = 0;
};

/// The log of a game without a game server: it keeps only whether a log is pending, so the claim still counts
/// its analytics once per reward, and nothing goes out.
class OfflineRewardLogSender final : public IRewardLogSender {
public:
    void Open(std::int32_t) override { pending = true; }
    void SetItem(std::string_view, std::int32_t) override {}
    bool IsPending() const override { return pending; }
    void Send() override { pending = false; }

private:
    bool pending = false;
};

/// The reward log every reward popup uses.
class RewardLogs {
public:
    /// The installed sender; an offline one until the game installs its client's.
    static IRewardLogSender& Sender();
    /// Installs a sender; none goes back to an offline one.
    static void SetSender(std::shared_ptr<IRewardLogSender> sender);
};

} // namespace KMatchThree::Screens
