#pragma once

#include "framework/core/routines/Enumerator.h"
#include "framework/ui/pages/UIPanel.h"

#include <memory>
#include <optional>
#include <string>

namespace Engine {
class GameObject;
} // namespace Engine

namespace KMatchThree {

/// The panel of the page "Title": registers the device with the game server, waits for the launch,
/// the level catalogue and the server's reply, restores the cloud save on a fresh install, then starts
/// level 1 (granting the first-install gift) or opens the lobby.
class Title : public Korvane::UIPanel {
public:
    /// The store pack granted on the first start.
    static constexpr const char* firstInstallPackID = "first_install";
    /// The language key of the notice shown when a cloud save cannot be read.
    static constexpr const char* damagedSaveKey = "Popups/CloudSave/damaged";

    /// The test-mode choice between the local and the cloud save (child "ExistSavedData").
    std::shared_ptr<Engine::GameObject> goExistSavedData;
    /// The start reply has arrived (success or failure).
    bool IsStartGame = false;
    /// The save question is settled.
    bool bCheckSaveFile = false;
    /// The cloud save's text, when one came.
    std::optional<std::string> savedData;
    /// The logo (child "Logo").
    std::shared_ptr<Engine::GameObject> goLogo;
    /// The test switches were applied by this title.
    bool IsSetTestMode = false;

    /// Keeps the local save.
    void OnClickDataReset();
    /// Replaces the whole player save by the cloud save, when the cloud save reads as a save.
    void OnClickDataContinue();
    /// The start reply: the services applied its switches; the title applies the test switches once.
    void OnStartReply(bool testMode);
    /// The cloud-save reply; none when there is no save or the request failed.
    void OnCloudSave(std::optional<std::string> data);
    /// The fixed-DPI scaling factor of a screen density: above 400 dpi the density counts 15 % less
    /// (but not under 400), and 600 dpi or more renders at full resolution.
    static float DisplayScale(float dpi);
    /// Sets the engine's fixed-DPI factor from the screen's density.
    static void SetDisplayScale();
    /// Whether the text reads as a player save: it is parsed into a scratch store, so the live save is
    /// untouched whatever it holds.
    static bool IsReadableSave(const std::string& text);

protected:
    void OnInitialize() override;
    void OnEnable() override;

private:
    Korvane::Enumerator Loading();
    Korvane::Enumerator Showing();
    bool testMode = false;
};

/// The panel of the page "Loading", shown while a level closes: one of its tips, never the same
/// twice in a row.
class Loading : public Korvane::UIPanel {
public:
    /// The tips (the children of "Tips").
    std::vector<std::shared_ptr<Engine::GameObject>> goTips;
    /// The tip shown last; -1 before the first showing.
    int tipIndex = -1;

    /// The tip after the previous one: any of n at first, later previous + r (mod n) with r in 1..n-1.
    static int NextTip(int previous, int count);

protected:
    void OnInitialize() override;
    void OnEnable() override;
};

/// The panel of the first page: half a second after it shows, the title follows.
class InitPage : public Korvane::UIPanel {
public:
    /// Seconds before the title shows.
    static constexpr float delay = 0.5f;

protected:
    void OnEnable() override;

private:
    Korvane::Enumerator ShowTitle();
};

} // namespace KMatchThree
