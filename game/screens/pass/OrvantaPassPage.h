#pragma once

#include "engine/math/Vector.h"
#include "framework/core/routines/Enumerator.h"
#include "framework/ui/pages/UIPanel.h"
#include "game/screens/parts/PartPaths.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
class RectTransform;
} // namespace Engine

namespace Korvane {
class ContentAnimator;
}

namespace Korvane::PopupPages {
class PopupPage;
}

namespace Korvane::UI {
class LabelFormat;
}

class AnimatorCallback;
class PassGauge;
class PassItem;
class ZirelMapPopup;

/// The season-pass page (page "ZirelPass", behaviour id "OrvantaPass"): the 30 tier rows in a scrolling list, the
/// star gauge, the premium-track button and the season's countdown. Each time it opens it fills the gauge up to the
/// stars won since it last showed, unlocks the rows reached and scrolls down to them.
class OrvantaPassPage : public Korvane::UIPanel {
public:
    OrvantaPassPage();
    /// The page's ID in the catalogue of pages.
    static constexpr const char* pageID = "ZirelPass";
    /// The behaviour id the pass's parts find the page by.
    static constexpr const char* behaviourID = "OrvantaPass";
    /// The page shown when the season is over.
    static constexpr const char* lobbyPageID = "Lobby";
    /// The height of a row in the list.
    static constexpr float rowHeight = 300;
    /// The scroll's time per tier unlocked.
    static constexpr float scrollSecondsPerTier = 0.12f;
    /// The pauses between the opening's steps.
    static constexpr float stepPause = 0.2f;
    /// The list's bottom room for the advert banner.
    static constexpr float bannerRoom = 110;
    /// Toast keys: a premium reward while the premium track is off, any other reward not reached yet.
    static constexpr const char* activateToastKey = "txt_activatethezirelpass";
    static constexpr const char* moreStarsToastKey = "txt_obstianmorestars";

    std::shared_ptr<PassGauge> passGauge;
    /// Shown while the premium track is off, and while it is on.
    std::shared_ptr<Engine::GameObject> goActivate, goActivated;
    /// Shown while the premium track is off.
    std::shared_ptr<Engine::GameObject> goBonusTreasure;
    /// The tier rows; the first 30 are used.
    std::vector<std::shared_ptr<PassItem>> passItems;
    /// Shown for a new season, and for the first season.
    std::shared_ptr<Korvane::PopupPages::PopupPage> restartPopup, howToPopup;
    /// The premium-track popup.
    std::shared_ptr<ZirelMapPopup> zirelMapPopup;
    std::shared_ptr<Engine::RectTransform> scrollViewRect, scrollViewContent;
    /// The tier-unlock effect and the relay of its clip's events.
    std::shared_ptr<Korvane::ContentAnimator> unlockAnimtor;
    std::shared_ptr<AnimatorCallback> animator_unlock_callback;
    /// The countdown's label ("value").
    std::shared_ptr<Korvane::UI::LabelFormat> labelTimer;
    std::shared_ptr<Engine::GameObject> goToast;
    std::shared_ptr<Korvane::UI::LabelFormat> ToastMsg;
    /// Blocks input while the page animates.
    std::shared_ptr<Engine::GameObject> goUIBlocker;
    /// The tier count the page shows.
    std::int32_t pass_level = 0;
    std::int32_t star_count = 0;
    /// The days text of the countdown.
    std::string strDaysLeft;
    /// The shown box info: 0 for none, else tier index + 1, and its track.
    std::int32_t showBoxRewarInfoIndex = 0;
    bool showBoxRewarInfoFree = true;

    /// Whether the advert banner is on screen; installed by whoever shows adverts (none: never).
    static std::function<bool()>& bannerShown();
    /// The live page, found by its behaviour id; none when there is none.
    static std::shared_ptr<OrvantaPassPage> Find();

    /// Fills the page again from the pass data.
    void Init();
    /// Shows the premium track's state and every row's.
    void SetInfo();
    /// The help button.
    void OnClickInfo();
    /// The premium-track button: opens the premium-track popup.
    void OnClickActivate();
    /// The premium track was switched on in its popup.
    void OnActivate();
    /// Shows the toast of a reward not to be had yet, for the tapped icon's track.
    void ShowToast(bool bFree);
    /// Shows the content of one box, hiding the one shown.
    void ShowBoxRewardInfo(bool bFree, std::int32_t index);
    void HideBoxRewardInfo();
    void HideAllBoxRewardInfo();
    /// The list moved: a shown box info goes.
    void OnChangeValue();
    /// The season is over: back to the lobby once the premium-track popup has closed.
    void EndSeason();
    /// The list's position that shows a tier count.
    static Engine::Vector3 GetContentPoistion(std::int32_t level);
    /// Whether the opening routine runs.
    bool IsOpening() const { return opening; }

    /// Reads the parts' paths: "passGauge", "goActivate", "goActivated", "goBonusTreasure", "passItems" (the object
    /// whose children are the rows) with "rowTemplate" (the template the rows are made from when there are fewer
    /// than 30), "restartPopup", "howToPopup" with "popupCloseButton" (the path of their close buttons),
    /// "scrollViewRect", "scrollViewContent", "unlockAnimtor", "labelTimer", "goToast", "ToastMsg", "goUIBlocker" and
    /// the buttons "btnActivate", "btnInfo" and "btnClose".
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    void OnInitialize() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void FindParts();
    void MakeRows();
    void Bind(const std::string& path, void (OrvantaPassPage::*action)());
    void PlaceContent(float y);
    Korvane::Enumerator Opening(std::uint64_t run);
    Korvane::Enumerator Closing();

    std::uint64_t runs = 0;
    bool opening = false;
    bool closing = false;
    bool partsFound = false;
    KMatchThree::Screens::PartPaths parts;
};

/// The scene's door to the pass page.
class OrvantaPass : public Korvane::Behaviour {
public:
    /// The live one, or none.
    static std::shared_ptr<OrvantaPass> Instance();
    /// Shows the page "ZirelPass".
    static void OpenPassPage();
};

/// A button that opens the premium track from anywhere on the pass page.
class PassBonusTreasure : public Korvane::Behaviour {
public:
    /// The first pass page's premium-track button.
    void OnClickActivate();

protected:
    void OnInitialize() override;
};
