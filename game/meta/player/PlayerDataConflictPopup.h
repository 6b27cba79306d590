#pragma once

#include "framework/ui/composed/Page.h"
#include "game/meta/player/PlayerData.h"

#include <string>
#include <vector>

namespace KMatchThree::Meta {

/// The full-screen page that lets the player choose between a save from elsewhere and the one on the device.
class PlayerDataConflictPopup final : public Korvane::ComposedPages::Page {
public:
    /// A page offering the two module sets.
    PlayerDataConflictPopup(PlayerData::ModuleList cloud, PlayerData::ModuleList local)
        : cloud(std::move(cloud)), local(std::move(local)) {}

    /// The save from elsewhere.
    const PlayerData::ModuleList cloud;
    /// The save on the device.
    const PlayerData::ModuleList local;

    /// Shows the page in the composed-page host "FullScreen".
    void Show();
    /// When the first DataInfo of the set was stamped, as "yyyy-MM-dd HH:mm:ss" (universal time).
    static std::string GetDescription(const PlayerData::ModuleList& modules);
    /// Makes the set the player's data, sends it and closes the page.
    void Use(const PlayerData::ModuleList& modules);
    /// The localization keys the page uses.
    static std::vector<std::string> GetKeys();

protected:
    void Building() override;

private:
    void AddCentredText(const std::string& text);
    void AddChoice(const std::string& labelKey, bool useCloud);
};

} // namespace KMatchThree::Meta
