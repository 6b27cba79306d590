/*
 * Reflects the contest state held by RankingMgr in one badge. A waiting reward or old result shows
 * the red dot, a running contest shows the countdown, and a finished one hides the badge. When the
 * countdown ends, the badge asks RankingMgr to check the contest again.
 */
#include "services/ranking/BadgeLeaderboard.h"

#include "engine/scene/GameObject.h"
#include "framework/ui/popups/PopupPage.h"
#include "services/network/NetworkMgr.h"
#include "services/ranking/ContentTimer.h"
#include "services/ranking/RankingMgr.h"
#include "services/toast/Toast.h"

namespace KMatchThree::Services {

// Accepts null, so a badge with no red dot assigned still works.
void BadgeLeaderboard::Activate(const std::shared_ptr<Engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void BadgeLeaderboard::InitBadge() {
    Activate(redDot, false);
    if (timer) Activate(timer->gameObject(), false);
    Activate(gameObject(), false);
}

void BadgeLeaderboard::SetRankBadge(bool bTimerOn) {
    const auto manager = RankingMgr::Instance();
    if (!manager) return;
    Activate(gameObject(), true);
    if (manager->rankingEndTime > 0 && timer) timer->SetEndTime(manager->rankingEndTime);
    // A waiting reward or result takes precedence over the countdown, even while a contest is
    // running.
    if (manager->IsExistReward() || manager->IsExistOldView()) {
        Activate(redDot, true);
        if (timer) Activate(timer->gameObject(), false);
        return;
    }
    Activate(redDot, false);
    // With no end time known the badge stays visible, but without a countdown.
    if (manager->rankingEndTime <= 0) {
        if (timer) Activate(timer->gameObject(), false);
    } else if (NetworkMgr::UtcNowMilliseconds() > manager->rankingEndTime) {
        Activate(gameObject(), false);
    } else if (bTimerOn) {
        StartTimer();
    }
}

void BadgeLeaderboard::StartTimer() {
    if (!timer || timer->TimerOn) return;
    Activate(timer->gameObject(), true);
    // Subscribes once for the badge's life, because StartTimer runs again after each stop and a
    // second handler would repeat the check at every end. It must come before the timer starts,
    // which can raise the end at once if the time has passed.
    if (!finishSubscribed) {
        std::weak_ptr<BadgeLeaderboard> weak = std::dynamic_pointer_cast<BadgeLeaderboard>(shared_from_this());
        finishToken = timer->onEndTimer.Add([weak] {
            if (auto self = weak.lock()) self->OnFinishRaking();
        });
        finishSubscribed = true;
    }
    timer->StartTimer();
}

void BadgeLeaderboard::StopTimer() {
    if (timer) timer->StopTimer();
}

void BadgeLeaderboard::OnFinishRaking() {
    // This runs inside the timer's own event; stopping first retires the old countdown before the
    // contest check begins.
    StopTimer();
    if (const auto manager = RankingMgr::Instance()) manager->CheckRankingInfo(RankingMgr::CallPoint::Badge);
}

void BadgeLeaderboard::OnClickBadge() {
    if (!NetworkMgr::IsReachability()) {
        Toast::ShowKey("txt_no_internet");
        return;
    }
    const auto manager = RankingMgr::Instance();
    if (!manager) return;
    // The nickname "-1" leads to the nickname popup instead of the leaderboard.
    if (manager->myNickName == "-1") {
        if (const auto nickname = Korvane::PopupPages::PopupPage::ByID("NicknamePopup")) nickname->Show();
        return;
    }
    manager->OpenLeaderboardPopup();
}

void BadgeLeaderboard::OnEnable() {
    Behaviour::OnEnable();
    const auto manager = RankingMgr::Instance();
    // Resumes the countdown that OnDisable stopped, provided that ranking is enabled and an end
    // time is known.
    if (manager && manager->IsEnableRanking && manager->rankingEndTime > 0) SetRankBadge(true);
}

void BadgeLeaderboard::OnDisable() {
    StopTimer();
    Behaviour::OnDisable();
}

} // namespace KMatchThree::Services
