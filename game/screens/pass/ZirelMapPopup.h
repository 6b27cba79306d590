#pragma once

#include "framework/core/events/Event.h"
#include "framework/ui/UIRefresh.h"
#include "framework/ui/popups/PopupPage.h"
#include "game/screens/parts/PartPaths.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Korvane {
class Button;
}
namespace Korvane::UI {
class LabelFormat;
}

/// The premium-track popup (popup "ZirelMapPopup"): the season's countdown and the premium rewards. Once the
/// player holds the premium key while it shows, the premium track is switched on, onActivate runs and it closes.
class ZirelMapPopup : public Korvane::PopupPages::PopupPage, public Korvane::UI::IUIRefresh {
public:
    /// The popup's ID.
    static constexpr const char* popupID = "ZirelMapPopup";

    ZirelMapPopup();

    /// The countdown's label ("value").
    std::shared_ptr<Korvane::UI::LabelFormat> labelTimer;
    /// Runs when the premium track was switched on here.
    Korvane::Event<> onActivate;
    /// The days text of the countdown.
    std::string strDaysLeft;

    /// The popup registered as "ZirelMapPopup", when it is one.
    static std::shared_ptr<ZirelMapPopup> Find();

    /// Starts the countdown and shows the popup.
    void OpenPopup();
    /// Switches the premium track on once the key is held.
    void Refresh() override;
    bool visible() const override { return IsShown(); }

    /// Reads "labelTimer" and the buttons "btnBuy" (opens the store's premium pass) and "btnClose".
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    void OnInitialize() override;
    void OnDisable() override;

private:
    void FindParts();

    std::uint64_t countdowns = 0;
    bool partsFound = false;
    std::shared_ptr<Korvane::Button> buy, close;
    KMatchThree::Screens::PartPaths parts;
};
