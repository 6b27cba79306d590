#pragma once

#include "framework/core/events/Event.h"
#include "framework/core/routines/Enumerator.h"
#include "framework/ui/popups/PopupPage.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
}
namespace Korvane::Store {
class StorePackItemCount;
}

namespace KMatchThree::Services {

class ContentTimer;
class LeaderboardItem;

/// The weekly leaderboard: this week's board with its countdown, or last week's board with the OK button that
/// claims last week's reward and moves on to the next week.
class LeaderboardPopup : public Korvane::PopupPages::PopupPage {
public:
    /// The items of a claimed reward.
    using RewardItems = std::vector<std::shared_ptr<Korvane::Store::StorePackItemCount>>;
    /// Opens the chest popup with the reward (reward index, reward id) and calls back once the chest was opened;
    /// false when there is no chest to open.
    using ChestPresenter = std::function<bool(const RewardItems& items, std::int32_t rewardIndex,
                                              const std::string& rewardID, std::function<void()> onOpened)>;

    std::shared_ptr<ContentTimer> timer;
    std::shared_ptr<Engine::GameObject> noConnectionView;
    std::shared_ptr<Engine::GameObject> listView;
    std::shared_ptr<Engine::GameObject> okButton;
    /// The row views, as many as the scene has.
    std::vector<std::shared_ptr<LeaderboardItem>> leaderboardItems;
    /// The player's own row.
    std::shared_ptr<LeaderboardItem> myRank;
    std::shared_ptr<Engine::GameObject> loadingView;
    /// Shown when the contest is over and no new one has started.
    std::shared_ptr<Engine::GameObject> endedView;
    std::shared_ptr<Engine::GameObject> touchBlocker;
    /// 0 when no row's bubble is open, else the row's index + 1.
    std::int32_t showBoxRewarInfoIndex = 0;
    bool showMyBoxRewardInfo = false;
    bool IsLastWeek = false;

    /// Opens the popup loading, and asks for the board.
    void ShowPopup();
    /// Shows the board received (or the no-connection view without one).
    void SetInfo(std::int32_t rankingType);
    /// Shows that the contest is over, in place of the loading view.
    void ShowEnded();
    /// The countdown to this week's end has run out.
    void OnEndTimer();
    /// The list was scrolled.
    void OnChangeValue();
    /// Closes the popup; last week's board closes as OK does.
    void OnClickClose();
    /// Claims last week's reward when one waits, else moves on to the next week.
    void OnClickOK();
    /// Opens the bubble of a row (the own row when mine), or closes it when it is open.
    void ShowBoxRewardInfo(bool mine, std::int32_t index);
    /// Closes any open bubble.
    void HideBoxRewardInfo();

    /// Installs how the chest popup shows a claimed reward; empty grants the reward without a chest.
    static void SetChestPresenter(ChestPresenter presenter);

private:
    static Korvane::Enumerator Claiming(std::shared_ptr<LeaderboardPopup> self, RewardItems items);
    void OnRewardClaim(const std::string& text, bool succeeded);
    void Activate(const std::shared_ptr<Engine::GameObject>& object, bool active);
    Korvane::Event<>::Token endToken = 0;
    bool endSubscribed = false;
};

} // namespace KMatchThree::Services
