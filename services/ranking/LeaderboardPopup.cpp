/*
 * Shows the weekly board and walks the player out of a finished week. ShowPopup puts up the
 * loading view and asks RankingMgr for data; the manager answers later through SetInfo or
 * ShowEnded. On this week's board a countdown leads to OnEndTimer and GoNextWeek. On last week's
 * board OnClickOK sends the claim, Claiming hands out the items and clears the pending reward, and
 * a second OnClickOK then moves on to the next week. At most one reward bubble is open, tracked by
 * showBoxRewarInfoIndex and showMyBoxRewardInfo.
 */
#include "services/ranking/LeaderboardPopup.h"

#include "engine/scene/GameObject.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "game/meta/catalogue/StoreItem.h"
#include "services/network/NetworkMgr.h"
#include "services/ranking/BadgeLeaderboard.h"
#include "services/ranking/ContentTimer.h"
#include "services/ranking/LeaderboardItem.h"
#include "services/ranking/RankingMgr.h"
#include "services/ranking/RankingPackets.h"
#include "services/toast/Toast.h"

namespace KMatchThree::Services {
namespace {

// A function-local static is built on first use, so a presenter can be installed at any point of
// start-up. All popups share it.
LeaderboardPopup::ChestPresenter& Chest() {
    static LeaderboardPopup::ChestPresenter presenter;
    return presenter;
}

constexpr std::int32_t rankingRewardIndex = 6;

} // namespace

void LeaderboardPopup::SetChestPresenter(ChestPresenter presenter) { Chest() = std::move(presenter); }

void LeaderboardPopup::Activate(const std::shared_ptr<Engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void LeaderboardPopup::ShowPopup() {
    const auto manager = RankingMgr::Instance();
    // The badge's countdown rests while the popup is open; OnClickClose starts it again.
    if (manager && manager->badgeLeaderboard) manager->badgeLeaderboard->StopTimer();
    Activate(listView, false);
    Activate(noConnectionView, false);
    Activate(okButton, false);
    Activate(endedView, false);
    if (timer) Activate(timer->gameObject(), false);
    Show();
    Activate(loadingView, true);
    // This comes last because the manager can answer within the call: with the reward table cached
    // and no network, SetInfo runs at once and must find the loading view already on to switch it
    // off.
    if (manager) manager->GetRankingData();
}

void LeaderboardPopup::SetInfo(std::int32_t rankingType) {
    Activate(touchBlocker, false);
    IsLastWeek = rankingType == 2;
    const auto manager = RankingMgr::Instance();
    if (!manager || !manager->rankingData) {
        Activate(noConnectionView, true);
        Activate(listView, false);
        if (timer) Activate(timer->gameObject(), false);
        Activate(loadingView, false);
        return;
    }
    const Recv_1108& board = *manager->rankingData;
    Activate(noConnectionView, false);
    Activate(listView, true);
    // Row views and entries may differ in number. With 10 rows and 7 entries, rows 0 to 6 are
    // filled and 7 to 9 hidden; entries beyond the last row are not shown.
    for (std::size_t i = 0; i < leaderboardItems.size(); ++i) {
        const auto& row = leaderboardItems[i];
        if (!row) continue;
        Activate(row->gameObject(), i < board.rankData.size());
        if (i >= board.rankData.size()) continue;
        const RankData& entry = board.rankData[i];
        row->SetInfo(static_cast<std::int32_t>(i), entry.rank, entry.nickName, entry.star, entry.score);
    }
    // The index -1 is what OnClickBox later reports as the player's own row.
    if (myRank) myRank->SetInfo(-1, board.myRank, manager->myNickName, board.myStar, board.myScore);
    HideBoxRewardInfo();
    if (IsLastWeek) {
        // Marks the old result as seen, so the next contest state picks this week's board unless a
        // reward is still unclaimed or the server sets the flag again.
        manager->ViewOldRank();
        Activate(okButton, true);
        if (timer) Activate(timer->gameObject(), false);
    } else {
        Activate(okButton, false);
        if (timer) {
            Activate(timer->gameObject(), true);
            timer->SetEndTime(manager->rankingEndTime);
            // SetInfo can run many times on the same timer. Dropping the earlier handler first
            // keeps one end of the countdown from calling OnEndTimer several times.
            if (endSubscribed) timer->onEndTimer.Remove(endToken);
            // The popup owns the timer and the timer holds this handler, so a shared pointer here
            // would keep both alive for ever.
            std::weak_ptr<LeaderboardPopup> weak = std::dynamic_pointer_cast<LeaderboardPopup>(shared_from_this());
            endToken = timer->onEndTimer.Add([weak] {
                if (auto self = weak.lock()) self->OnEndTimer();
            });
            endSubscribed = true;
            timer->StartTimer();
        }
    }
    Activate(loadingView, false);
}

void LeaderboardPopup::ShowEnded() {
    Activate(touchBlocker, false);
    // Clearing the flag makes OnClickClose simply close the popup instead of taking the OK path.
    IsLastWeek = false;
    Activate(listView, false);
    Activate(noConnectionView, false);
    Activate(okButton, false);
    if (timer) Activate(timer->gameObject(), false);
    Activate(loadingView, false);
    Activate(endedView, true);
}

void LeaderboardPopup::OnEndTimer() {
    if (timer) {
        if (endSubscribed) timer->onEndTimer.Remove(endToken);
        timer->StopTimer();
    }
    endSubscribed = false;
    if (const auto manager = RankingMgr::Instance()) manager->GoNextWeek();
}

void LeaderboardPopup::OnChangeValue() { HideBoxRewardInfo(); }

void LeaderboardPopup::OnClickClose() {
    if (IsLastWeek) {
        OnClickOK();
        return;
    }
    const auto manager = RankingMgr::Instance();
    if (manager && manager->badgeLeaderboard) manager->badgeLeaderboard->StartTimer();
    // The closed board's countdown would otherwise still end the week a second time beside the badge's.
    if (timer) {
        if (endSubscribed) timer->onEndTimer.Remove(endToken);
        timer->StopTimer();
    }
    endSubscribed = false;
    Close();
}

void LeaderboardPopup::OnClickOK() {
    const auto manager = RankingMgr::Instance();
    if (!manager) return;
    // Reached twice in a successful claim: first with the reward pending, which sends the request,
    // then from Claiming after GotReward, which goes straight to the next week.
    if (!manager->IsExistReward()) {
        manager->GoNextWeek();
        return;
    }
    const auto network = NetworkMgr::Instance();
    if (!network) {
        OnRewardClaim("", false);
        return;
    }
    std::weak_ptr<LeaderboardPopup> weak = std::dynamic_pointer_cast<LeaderboardPopup>(shared_from_this());
    network->SendData(1111, false, [weak](const std::string& text, bool succeeded) {
        if (auto self = weak.lock()) self->OnRewardClaim(text, succeeded);
    });
}

void LeaderboardPopup::OnRewardClaim(const std::string& text, bool succeeded) {
    const auto reply = succeeded ? Recv_1111::Read(text) : std::nullopt;
    // The pending reward is not cleared on failure, so pressing OK again repeats the claim.
    if (!reply || reply->ret != 1) {
        Toast::ShowKey("txt_no_internet");
        return;
    }
    auto self = std::dynamic_pointer_cast<LeaderboardPopup>(shared_from_this());
    // The coroutine gets a shared pointer, which keeps the popup alive until the chest has been
    // opened and the last steps have run.
    Korvane::Coroutines::GlobalCoroutine::Run(Claiming(self, RankingMgr::GetRewardPack(reply->myReward)));
}

Korvane::Enumerator LeaderboardPopup::Claiming(std::shared_ptr<LeaderboardPopup> self, RewardItems items) {
    self->Activate(self->touchBlocker, true);
    // The flag is shared with the callback, which may run during the presenter call or many frames
    // later; the coroutine polls it below.
    auto opened = std::make_shared<bool>(false);
    const auto manager = RankingMgr::Instance();
    std::function<void()> onOpened = [opened] {
        *opened = true;
        if (const auto current = RankingMgr::Instance()) current->GotReward();
    };
    // The presenter is called only when there are items and one is installed, since calling an
    // empty std::function throws.
    const bool chestShown = !items.empty() && Chest() && Chest()(items, rankingRewardIndex, "ranking_reward", onOpened);
    if (!chestShown) {
        // Without a chest to open the reward is granted here, so claiming it never strands the player on the
        // blocked board; a reward without items only clears the claim.
        for (const auto& item : items) item->Redeem(true);
        onOpened();
    }
    while (!*opened) co_yield nullptr;
    // GotReward has cleared the pending reward by now, so this call leads to GoNextWeek and not to
    // another claim.
    self->OnClickOK();
    self->Activate(self->touchBlocker, false);
}

void LeaderboardPopup::ShowBoxRewardInfo(bool mine, std::int32_t index) {
    if (mine) {
        const bool wasOpen = showMyBoxRewardInfo;
        HideBoxRewardInfo();
        if (wasOpen || !myRank) return;
        myRank->ShowBoxRewardInfo(true);
        showMyBoxRewardInfo = true;
        return;
    }
    // Read before HideBoxRewardInfo resets it. A first tap on row 2 compares 0 with 3, opens the
    // bubble and stores 3; a second tap finds 3 equal to 3 and leaves it closed.
    const bool wasOpen = showBoxRewarInfoIndex == index + 1;
    HideBoxRewardInfo();
    if (wasOpen || index < 0 || static_cast<std::size_t>(index) >= leaderboardItems.size()) return;
    if (!leaderboardItems[index]) return;
    leaderboardItems[index]->ShowBoxRewardInfo(true);
    showBoxRewarInfoIndex = index + 1;
}

void LeaderboardPopup::HideBoxRewardInfo() {
    for (const auto& row : leaderboardItems)
        if (row) row->ShowBoxRewardInfo(false);
    if (myRank) myRank->ShowBoxRewardInfo(false);
    // Both markers are reset together with the bubbles, otherwise the next tap on a row would be
    // taken for a closing one.
    showBoxRewarInfoIndex = 0;
    showMyBoxRewardInfo = false;
}

} // namespace KMatchThree::Services
