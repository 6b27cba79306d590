#pragma once

#include "framework/ui/pages/UIPanel.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace KMatchThree::Core {
class LevelScriptBase;
} // namespace KMatchThree::Core

namespace KMatchThree {

class PreBoosterIcon;

/// The panel before a level starts ("LevelSelected") and, in fail mode, after it was lost
/// ("LevelFailed"): the level number, the best stars, three pre-level booster slots, play or retry,
/// and in fail mode one free booster for a rewarded advert.
class ReadyLevel : public Korvane::UIPanel {
public:
    /// The behaviour id the callers find the panels by.
    static constexpr const char* behaviourID = "ReadyLevel";
    /// The finished-tutorial id of the unlock tutorial.
    static constexpr const char* tutorialID = "pre_booster";

    /// The adverts the panel asks for, which the advert policy installs; none installed: no rewarded
    /// advert is ever ready and an interstitial ends at once as not shown.
    struct Adverts {
        /// Whether a rewarded advert can be shown now.
        std::function<bool()> isRewardedReady;
        /// Shows a rewarded advert; the callback hears whether it was watched to the end.
        std::function<void(std::function<void(bool)>)> showRewardAds;
        /// Requests an interstitial; the callback hears whether one started.
        std::function<void(std::function<void(bool)>)> showLevelAds;
    };
    /// The installed adverts.
    static Adverts& adverts();

    /// The level shown.
    std::shared_ptr<Core::LevelScriptBase> selectedLevel;
    /// The three pre-level booster IDs, in slot order.
    std::array<std::string, 3> boosterIDs{"Pre_RocketBooster", "Pre_BombBooster", "Pre_RainbowBooster"};
    /// The booster slots, in slot order (the children "Slot1", "Slot2", "Slot3").
    std::vector<std::shared_ptr<PreBoosterIcon>> boosterItems;
    /// The panel is the fail popup.
    bool IsFailPopup = false;
    /// The panel was opened from an episode list.
    bool IsEpisodePopup = false;
    /// The slot offered for free.
    std::int32_t freeBoosterIndex = -1;
    /// The free booster was taken in this showing.
    bool IsUseFreeBooster = false;

    /// Every panel of the scene.
    static std::vector<std::shared_ptr<ReadyLevel>> All();
    /// Stores the level and the modes, shows its number and its best stars; before the page is shown.
    void SetLevel(std::shared_ptr<Core::LevelScriptBase> level, bool bFailPopup, bool bEpisodePopup);
    /// Play (entry) or retry (fail).
    void OnClickPlay();
    /// Closes the panel: back to the lobby or the episode list, or closes the lost level.
    void OnClickClose();
    /// The free-booster button.
    void OnClickFreeBooster();
    /// Hides the unlock notice.
    void OnClickDone();
    /// Hides every slot's unlock toast.
    void ClearToastMsg();
    /// The child object at a path, or none.
    std::shared_ptr<Engine::GameObject> Part(const std::string& path) const;

protected:
    /// Builds the panel for the level and mode.
    void OnEnable() override;
    /// Binds the buttons and finds the slots.
    void OnInitialize() override;

private:
    std::int32_t LevelOrder() const;
    void OfferFreeBooster();
    void UpdateFreeBoosterLook();
    Korvane::Enumerator UnlockTutorial();
    void SetActive(const std::string& part, bool on) const;
};

} // namespace KMatchThree
