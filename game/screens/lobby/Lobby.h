#pragma once

#include "framework/core/routines/Enumerator.h"
#include "framework/ui/UIRefresh.h"
#include "framework/ui/pages/UIPanel.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
class Transform;
namespace UI {
class InputField;
class Label;
} // namespace UI
} // namespace Engine

namespace KMatchThree::Core {
class IPassBox;
class IPassOverPopup;
class LevelScriptOrdered;
} // namespace KMatchThree::Core

class CoinInfo;
class RewardItem;

namespace KMatchThree {

/// The panel of the page "Lobby", the home screen between levels: the next level with its start
/// button (or coming soon past the last level), a background by episode, the badges, the coin counter,
/// the season-pass box; each showing runs the lobby events (daily reward, pass-star flight, new pass, end of pass).
class Lobby : public Korvane::UIPanel, public Korvane::UI::IUIRefresh {
public:
    /// The inventory items the test window counts and grants, by input index 1..7.
    static const std::vector<std::string>& testItemIDs();
    /// Levels per background; the backgrounds cycle.
    static constexpr std::int32_t levelsPerBackground = 20;

    std::shared_ptr<Engine::GameObject> uiMask;
    std::vector<std::shared_ptr<Engine::GameObject>> goBg;
    std::shared_ptr<Engine::GameObject> goBtnComingSoon, goBtnStartLevel;
    /// The next level's number and hint, and the word shown in their place once every level is cleared.
    std::shared_ptr<Engine::GameObject> goNextLevel, goNextHint, goAllCleared;
    /// The season-pass box and end-of-pass notice, when the scene has them.
    std::shared_ptr<Core::IPassBox> passBox;
    std::shared_ptr<Engine::GameObject> goTestMode, goCheatWindow;
    std::vector<std::shared_ptr<Engine::UI::InputField>> input;
    std::vector<std::shared_ptr<Engine::UI::Label>> labelCount;
    std::shared_ptr<Engine::GameObject> badgeDailyFree;
    /// The coin counter; a tap opens the store page.
    std::shared_ptr<CoinInfo> coinInfo;
    std::shared_ptr<Engine::UI::Label> labelDpi;
    std::shared_ptr<Engine::Transform> passStarTarget;
    std::vector<std::shared_ptr<RewardItem>> getPassStars;
    std::shared_ptr<Core::IPassOverPopup> passOverPopup;
    /// The next level; none past the catalogue's last.
    std::shared_ptr<Core::LevelScriptOrdered> current_level;

    /// The background of the next level: 0 for levels 1-20, 1 for 21-40, 2 for 41-60, then again.
    static std::int32_t BackgroundIndex(std::int32_t nextLevel);
    /// Fills the lobby; with bCheckEvent also runs the lobby events.
    void SetInfo(bool bCheckEvent);
    /// Opens the level-entry panel on the next level.
    void OnClickStartLevel();
    /// Opens the episode list.
    void OnClickLevels();
    /// Opens the settings popup.
    void OnClickSetting();
    /// Updates the badges.
    void Refresh() override;
    /// The lobby wants refreshing while it shows.
    bool visible() const override;
    /// Test window: toggles it.
    void OnClickCheat();
    /// Test window: applies input num (0: levels cleared with three stars, 1..7: items earned).
    void OnClickTestApply(int num);
    /// Test window: clears the player data and starts again.
    void OnClickDataClear();
    /// Test window: uploads the save now.
    void OnClickSaveData();
    /// Test window: the DPI factor from the screen (true) or a smaller resolution (false).
    void OnClickDPI(bool bDpi);
    /// Whether the lobby events are still running.
    bool IsRunningEvents() const { return runningEvents; }
    /// The lobby shows next as the backdrop of a page over it (the entry panel after a won level's next button):
    /// drawn, but taking no taps and running no events until its own page shows.
    void StandBehind() { standingBehind = true; }
    /// The lobby's own page showed: a lobby that stood behind another page enters as a freshly shown one does,
    /// its taps held until its events (and the page's advert) have had their turn.
    void OnLobbyPageShown();

protected:
    void OnInitialize() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Korvane::Enumerator LobbyEvents();
    Korvane::Enumerator StartLevel();
    void RefreshCounts();
    void FindPassViews();
    bool runningEvents = false;
    bool standingBehind = false;
};

/// The older lobby component: offers the next level of the B world when it holds it, else of the
/// base world.
class LobbyLevel : public Korvane::Behaviour {
public:
    static constexpr const char* default_world = "01_Levels_Base";
    static constexpr const char* b_world = "02_Levels_B";
    /// The level the start button opens.
    std::shared_ptr<Core::LevelScriptOrdered> current_level;

    /// The level of an order in the named world, or none.
    static std::shared_ptr<Core::LevelScriptOrdered> WorldLevel(const std::string& world, std::int32_t order);
    /// The start button.
    void OnClickStart();

protected:
    void OnEnable() override;

private:
    Korvane::Enumerator Starting();
};

} // namespace KMatchThree
