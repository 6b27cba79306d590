/*
 * Runs the contest's conversation with the server and passes the results to the badge and the
 * popup. A check fetches the reward table (1110) unless it is cached, then the contest state
 * (1112); PostActionRakingInfo updates the badge and, for the popup, goes on to the board (1108).
 * The chain spans several asynchronous replies, so its progress lives in fields such as
 * infoCallPoint and rankingType. Reply handlers hold the manager weakly and do nothing once it is
 * gone.
 */
#include "services/ranking/RankingMgr.h"

#include "engine/scene/GameObject.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/core/routines/Waits.h"
#include "game/meta/catalogue/StoreItem.h"
#include "game/meta/player/PlayerData.h"
#include "game/meta/profile/UserData.h"
#include "services/network/NetworkMgr.h"
#include "services/ranking/BadgeLeaderboard.h"
#include "services/ranking/LeaderboardPopup.h"

namespace KMatchThree::Services {
namespace {

// Held weakly, so this registration does not keep the manager alive.
std::weak_ptr<RankingMgr>& Live() {
    static std::weak_ptr<RankingMgr> live;
    return live;
}

// The counts follow the order of itemIDs, and counts of zero or less give no item. {0, 2, 0, 0, 1,
// 0, 0} becomes two Ingame_HammerBooster and one Pre_RocketBooster.
std::vector<std::shared_ptr<Korvane::Store::StorePackItemCount>> Items(const std::array<std::int32_t, 7>& counts) {
    std::vector<std::shared_ptr<Korvane::Store::StorePackItemCount>> items;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        if (counts[i] <= 0) continue;
        auto item = std::make_shared<Korvane::Store::StorePackItemCount>();
        item->itemID = RankingMgr::itemIDs[i];
        item->count = counts[i];
        items.push_back(std::move(item));
    }
    return items;
}

} // namespace

const std::array<std::string, 7> RankingMgr::itemIDs = {"Coin",
                                                        "Ingame_HammerBooster",
                                                        "Ingame_PlusBooster",
                                                        "Ingame_SuffleBooster",
                                                        "Pre_RocketBooster",
                                                        "Pre_BombBooster",
                                                        "Pre_RainbowBooster"};

std::shared_ptr<RankingMgr> RankingMgr::Instance() {
    auto live = Live().lock();
    // A manager can still be referenced after it has stopped being alive, so holding a pointer is
    // not enough.
    return live && live->IsAlive() ? live : nullptr;
}

std::weak_ptr<RankingMgr> RankingMgr::Self() { return std::dynamic_pointer_cast<RankingMgr>(shared_from_this()); }

void RankingMgr::Awake() {
    Behaviour::Awake();
    IsEnableRanking = false;
    rankingStartTime = rankingEndTime = 0;
    rankreward = oldrankview = 0;
    Live() = Self();
    if (badgeLeaderboard) badgeLeaderboard->InitBadge();
}

void RankingMgr::OnDestroy() {
    // A newer manager may have registered itself in Awake meanwhile; its entry must survive the
    // end of an older one.
    if (Live().lock().get() == this) Live().reset();
    Behaviour::OnDestroy();
}

void RankingMgr::CheckRankingInfo(CallPoint callPoint) {
    if (!IsEnableRanking) return;
    // Stored because PostActionRakingInfo needs it after the replies have arrived. A newer call
    // replaces it, so replies still under way follow the latest caller.
    infoCallPoint = callPoint;
    const auto network = NetworkMgr::Instance();
    if (rankingRewardList) {
        SendRankingInfo();
        return;
    }
    if (!network) return;
    auto weak = Self();
    network->SendData(1110, false, [weak](const std::string& text, bool succeeded) {
        if (auto self = weak.lock()) self->OnRankReward(text, succeeded);
    });
}

void RankingMgr::OnRankReward(const std::string& text, bool succeeded) {
    auto reply = succeeded ? Recv_1110::Read(text) : std::nullopt;
    if (!reply || reply->ret != 1) {
        rankingRewardList.reset();
        return;
    }
    rankingRewardList = std::move(reply);
    SendRankingInfo();
}

void RankingMgr::SendRankingInfo() {
    const auto network = NetworkMgr::Instance();
    if (!network) {
        OnRankingInfo("", false);
        return;
    }
    auto weak = Self();
    network->SendData(1112, false, [weak](const std::string& text, bool succeeded) {
        if (auto self = weak.lock()) self->OnRankingInfo(text, succeeded);
    });
}

void RankingMgr::OnRankingInfo(const std::string& text, bool succeeded) {
    const auto reply = succeeded ? Recv_1112::Read(text) : std::nullopt;
    if (reply && reply->ret == 1) {
        rankingStartTime = reply->rankingStartTime;
        rankingEndTime = reply->rankingEndTime;
        rankreward = reply->rankreward;
        oldrankview = reply->oldrankview;
    }
    // Also runs after a failed reply, with the window and flags of the last good one, so that a
    // waiting popup still gets an answer.
    PostActionRakingInfo();
}

void RankingMgr::PostActionRakingInfo() {
    // The badge is refreshed for either caller; only the popup goes on to load a board.
    if (badgeLeaderboard) badgeLeaderboard->SetRankBadge(infoCallPoint == CallPoint::Badge);
    if (infoCallPoint != CallPoint::Popup) return;
    // An end time of 0 means no window is known yet, which must not count as a contest that is
    // over.
    if (rankingEndTime > 0 && NetworkMgr::UtcNowMilliseconds() >= rankingEndTime) {
        // The contest is over and the server has not started the next one: the board says so instead of
        // loading for ever.
        if (leaderboardPopup) leaderboardPopup->ShowEnded();
        return;
    }
    // Last week's board comes first while its reward is unclaimed or its result unseen. With
    // rankreward 0 and oldrankview 1 the type is 2; after ViewOldRank it is 1.
    rankingType = IsExistReward() || IsExistOldView() ? 2 : 1;
    const auto network = NetworkMgr::Instance();
    // Without a window from the server the state never arrived: the board says there is no connection.
    if (!rankingRewardList || !network || rankingEndTime <= 0) {
        OnRankingData("", false);
        return;
    }
    auto weak = Self();
    network->SendData(1108, rankingType, 0, false, [weak](const std::string& text, bool succeeded) {
        if (auto self = weak.lock()) self->OnRankingData(text, succeeded);
    });
}

void RankingMgr::OnRankingData(const std::string& text, bool succeeded) {
    // The old board is dropped before the reply is read, so after a failure SetInfo finds no data
    // and shows the no-connection view.
    rankingData.reset();
    auto reply = succeeded ? Recv_1108::Read(text) : std::nullopt;
    // The reward table is needed as well, because the rows look up their previews in it.
    if (reply && rankingRewardList) {
        if (reply->ret == 1) {
            rankingStartTime = reply->rankingStartTime;
            rankingEndTime = reply->rankingEndTime;
        }
        rankingData = std::move(reply);
    }
    if (leaderboardPopup) leaderboardPopup->SetInfo(rankingType);
}

void RankingMgr::GetRankingData() {
    rankingData.reset();
    CheckRankingInfo(CallPoint::Popup);
}

void RankingMgr::SetNickname(std::string nickName) {
    // The manager's copy is taken first, since the argument is moved into the profile afterwards.
    myNickName = nickName;
    if (const auto profile = Meta::PlayerData::userData()) profile->SetNickName(std::move(nickName));
}

void RankingMgr::OpenLeaderboardPopup() {
    if (leaderboardPopup) leaderboardPopup->ShowPopup();
}

void RankingMgr::GoNextWeek() {
    if (badgeLeaderboard) {
        if (auto badge = badgeLeaderboard->gameObject()) badge->SetActive(false);
    }
    if (leaderboardPopup && leaderboardPopup->IsShown()) leaderboardPopup->Close();
    // The shared pointer keeps the manager alive across the pause in NextWeek.
    auto self = std::dynamic_pointer_cast<RankingMgr>(shared_from_this());
    Korvane::Coroutines::GlobalCoroutine::Run(NextWeek(self));
}

Korvane::Enumerator RankingMgr::NextWeek(std::shared_ptr<RankingMgr> self) {
    if (self->leaderboardPopup && self->leaderboardPopup->IsShown()) co_yield nullptr;
    Korvane::Coroutines::WaitTimeSpan pause(2.0f);
    co_yield pause;
    // Asking as Badge makes PostActionRakingInfo stop after the badge, so the popup is not loaded
    // again.
    self->CheckRankingInfo(CallPoint::Badge);
}

std::vector<std::shared_ptr<Korvane::Store::StorePackItemCount>> RankingMgr::GetRewardPack(std::int32_t rank) const {
    if (!rankingRewardList) return {};
    // Both ends of a range count, and the first matching row wins. A row from 4 to 10 covers ranks
    // 4 and 10 but not 11. The leading 0 fills the "Coin" place, so a pack holds no coins.
    for (const RankRewardData& row : rankingRewardList->rewardList)
        if (row.stRank <= rank && rank <= row.endRank)
            return Items({0, row.hammer, row.plus, row.suffle, row.rocket, row.bomb, row.rainbow});
    return {};
}

// Uses the same order and the same empty "Coin" place as the pack by rank, so preview and claimed
// reward are built alike.
std::vector<std::shared_ptr<Korvane::Store::StorePackItemCount>>
RankingMgr::GetRewardPack(const Recv_1111::RewardData& reward) {
    return Items({0, reward.hammer, reward.plus, reward.suffle, reward.rocket, reward.bomb, reward.rainbow});
}

} // namespace KMatchThree::Services
