#pragma once

#include "framework/core/routines/Enumerator.h"
#include "framework/ui/pages/UIPanel.h"
#include "game/levelscripts/completion/ILevelClearPanel.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
class RectTransform;
} // namespace Engine

namespace KMatchThree::Core {
class CompleteStar;
} // namespace KMatchThree::Core

namespace KMatchThree {

class ClearPopupBanner;

/// The level-clear panel of the page "LevelComplete": it records the level's best stars, shows the
/// level, the score and the stars one by one, sends the win's play log, grows the episode chest's
/// gauge on a first clear and opens the chest at the end of a stage; then next level or close.
class ClearLevel : public Korvane::UIPanel, public Core::ILevelClearPanel {
public:
    /// The page the panel stands on.
    static constexpr const char* pageID = "LevelComplete";
    /// The last cleared level from which the banner shows.
    static constexpr std::int32_t bannerFromLevel = 16;
    /// The level whose clear may open the daily reward, and the one that asks for a rating.
    static constexpr std::int32_t dailyRewardLevel = 9;
    static constexpr std::int32_t rateUsLevel = 40;

    /// The level cleared.
    std::int32_t levelNumber = 0;
    /// The gauge's width before and after this clear.
    float startWidth = 0;
    float targetWidth = 0;
    /// This clear advances the gauge.
    bool firstClear = false;
    /// The store pack of this clear's chest; empty for none.
    std::string rewardID;
    /// The level lies in the current episode.
    bool IsCurrentEpisode = false;

    /// Fills the panel for the win and starts the stars.
    void SetInfo(const std::shared_ptr<Core::LevelScriptBase>& script,
                 const std::shared_ptr<Core::Score>& score) override;
    /// The next-level button: after an interstitial, the next level, the lobby or a new season pass.
    void OnClickNext();
    /// The close button: after an interstitial, back to the lobby.
    void OnClickClose();
    /// The child object at a path, or none.
    std::shared_ptr<Engine::GameObject> Part(const std::string& path) const;
    /// The gauge bar's width now.
    float GaugeWidth() const;
    /// Whether the star routine is still running (the input mask is shown).
    bool IsAnimating() const;

protected:
    /// Binds the buttons.
    void OnInitialize() override;

private:
    Korvane::Enumerator Stars(std::shared_ptr<Core::Score> score);
    Korvane::Enumerator OpenChest();
    Korvane::Enumerator GoNext();
    void SetGauge(float width) const;
    void SetActive(const std::string& path, bool on) const;
    void FitCard(bool withBanner);
    std::shared_ptr<Engine::RectTransform> Gauge() const;
    std::vector<std::shared_ptr<Core::CompleteStar>> StarImages() const;
    /// The card's height with the banner, as its template has it.
    std::optional<float> fullCardHeight;
};

} // namespace KMatchThree
