#pragma once

#include "framework/ui/popups/PopupPage.h"
#include "game/gameplay/boosters/BoosterScreens.h"

#include <memory>
#include <string>

namespace KMatchThree {

/// The popup shown while an in-level booster waits for its target: its picture, name and
/// description, the shuffle button for the shuffle, and a cancel button.
class BoosterUsePopup : public Korvane::PopupPages::PopupPage, public Core::IBoosterUsePopup {
public:
    /// The booster in use.
    std::shared_ptr<Core::FieldBooster> useBooster;

    /// Shows the booster and leaves only its icon in the bars.
    void SetUseBooster(const std::shared_ptr<Core::FieldBooster>& booster) override;
    /// Clicks the booster in use again, which cancels it.
    void OnClickCancel();

protected:
    /// Binds the shuffle and cancel buttons.
    void OnInitialize() override;
    /// Forgets the booster and hides the shuffle group.
    void OnDisable() override;

private:
    std::shared_ptr<Engine::GameObject> Part(const std::string& name) const;
};

/// The popup that grants an in-level booster for unlimited use in the current level.
class InGameBoosterUnlockPopup : public Korvane::PopupPages::PopupPage {
public:
    /// Grants the booster of that ID for the level and shows its picture; false, changing nothing, for
    /// an ID without a booster or a picture.
    bool SetBooster(const std::string& boosterID);
    /// Closes the popup.
    void OnClickClose() { Close(); }
};

} // namespace KMatchThree
