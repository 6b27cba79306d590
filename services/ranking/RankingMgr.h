#pragma once

#include "framework/core/behaviours/Behaviour.h"
#include "framework/core/routines/Enumerator.h"
#include "services/ranking/RankingPackets.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Korvane::Store {
class StorePackItemCount;
}

namespace KMatchThree::Services {

class BadgeLeaderboard;
class LeaderboardPopup;

/// The weekly contest as the server runs it: the contest window, last week's pending reward and result,
/// the rank reward table and the leaderboard; it drives the lobby badge and the leaderboard popup.
class RankingMgr : public Korvane::Behaviour {
public:
    /// Who asked for the contest state last.
    enum class CallPoint { Badge = 0, Popup = 1 };
    /// The reward item ids, in the order the reward counts are read.
    static const std::array<std::string, 7> itemIDs;

    /// The live manager, or none.
    static std::shared_ptr<RankingMgr> Instance();

    std::shared_ptr<BadgeLeaderboard> badgeLeaderboard;
    std::shared_ptr<LeaderboardPopup> leaderboardPopup;
    /// The contest is on; off until a start reply switches it on.
    bool IsEnableRanking = false;
    /// "-1" while the player has no nickname.
    std::string myNickName = "-1";
    std::optional<Recv_1108> rankingData;
    /// Fetched once and kept.
    std::optional<Recv_1110> rankingRewardList;
    /// Milliseconds since 1970-01-01 UTC; 0 until the server sent them.
    std::int64_t rankingStartTime = 0, rankingEndTime = 0;
    std::int32_t rankreward = 0;
    std::int32_t oldrankview = 0;
    CallPoint infoCallPoint = CallPoint::Badge;
    /// 1 this week's board, 2 last week's.
    std::int32_t rankingType = 1;

    /// Asks the server for the contest state (the reward table first while there is none).
    void CheckRankingInfo(CallPoint callPoint);
    /// Drops the board and asks for the contest state for the popup.
    void GetRankingData();
    /// The step after every contest-state reply.
    void PostActionRakingInfo();
    /// Adopts a nickname and keeps it in the user profile.
    void SetNickname(std::string nickName);
    bool IsExistReward() const { return rankreward == 1; }
    void GotReward() { rankreward = 0; }
    bool IsExistOldView() const { return oldrankview == 1; }
    void ViewOldRank() { oldrankview = 0; }
    /// Opens the leaderboard popup.
    void OpenLeaderboardPopup();
    /// Leaves last week behind: hides the badge, closes the popup and asks for the state again after 2 seconds.
    void GoNextWeek();
    /// The reward a rank wins by the reward table; empty without a row for it.
    std::vector<std::shared_ptr<Korvane::Store::StorePackItemCount>> GetRewardPack(std::int32_t rank) const;
    /// The items of a claimed reward.
    static std::vector<std::shared_ptr<Korvane::Store::StorePackItemCount>>
    GetRewardPack(const Recv_1111::RewardData& reward);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SendRankingInfo();
    void OnRankReward(const std::string& text, bool succeeded);
    void OnRankingInfo(const std::string& text, bool succeeded);
    void OnRankingData(const std::string& text, bool succeeded);
    static Korvane::Enumerator NextWeek(std::shared_ptr<RankingMgr> self);
    std::weak_ptr<RankingMgr> Self();
};

} // namespace KMatchThree::Services
