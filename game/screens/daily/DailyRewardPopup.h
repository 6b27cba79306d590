#pragma once

#include "framework/core/routines/Enumerator.h"
#include "framework/ui/popups/PopupPage.h"
#include "game/screens/parts/PartPaths.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Korvane::UI {
class LabelFormat;
}

namespace Korvane::Store {
class StorePackCurrency;
}

class DailyRewardBox;
class DailyRewardInfo;

/// The seven-day attendance popup (popup "DailyRewardPopup"): one chest a day, the first week's packs first and
/// the regular week's after. After the first week a gap of two days or more offers a restart at day 1 or, for a
/// rewarded advert, going on where the cycle stopped. The day is recorded only when its chest is claimed.
class DailyRewardPopup : public Korvane::PopupPages::PopupPage {
public:
    /// The popup's ID.
    static constexpr const char* popupID = "DailyRewardPopup";
    /// Days of the cycle.
    static constexpr std::size_t days = 7;

    /// The first week is still on.
    bool IsFirstAttend7 = true;
    std::shared_ptr<Engine::GameObject> uiMask;
    /// One box per day.
    std::vector<std::shared_ptr<DailyRewardBox>> rewardBoxes;
    /// The open button group, the missed-day group (restart and continue) and the no-advert toast.
    std::shared_ptr<Engine::GameObject> goOpen, goMissed, goNoAdsToast;
    /// The day to continue with, as its "value".
    std::shared_ptr<Korvane::UI::LabelFormat> labelContinue;
    /// The list of the seven rewards.
    std::shared_ptr<DailyRewardInfo> dailyRewardInfo;
    /// The packs of the first week and of every later week.
    std::array<std::string, days> rewardIDs_first7, rewardIDs;
    /// The packs found for the IDs shown now; none where the catalogue has none.
    std::array<std::shared_ptr<Korvane::Store::StorePackCurrency>, days> rewardPacks;
    /// The 0-based day of today's reward.
    std::int32_t currentRewardIndex = 0;
    /// Days were missed after the first week.
    bool IsMissied = false;
    /// The day the cycle had reached when the player chose to restart.
    std::int32_t missedIndex = 0;

    DailyRewardPopup();

    /// The popup registered as "DailyRewardPopup", when it is one.
    static std::shared_ptr<DailyRewardPopup> Find();

    /// Refreshes the popup for today; callers then show it.
    void SetInfo();
    /// The open button (and the missed state's restart): claims today's chest.
    void OnClickOpenBox();
    /// The missed state's continue: after a rewarded advert, claims the day the cycle stopped at.
    void OnClickRewardContinue();
    /// Shows the list of the seven rewards.
    void OnClickInfo();
    /// Whether a claim's routine runs now.
    bool IsClaiming() const { return claiming; }

    /// Reads the parts' paths: "uiMask", "rewardBoxes" (the object whose children are the boxes), "goOpen",
    /// "goMissed", "goNoAdsToast", "labelContinue", and the buttons "btnOpen", "btnRestart", "btnContinue",
    /// "btnInfo".
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    void OnInitialize() override;

private:
    void FindParts();
    void Bind(const std::string& path, void (DailyRewardPopup::*action)());
    Korvane::Enumerator ChestRoutine();

    bool claiming = false;
    bool partsFound = false;
    KMatchThree::Screens::PartPaths parts;
};
