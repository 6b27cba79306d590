#pragma once

#include "framework/core/behaviours/Behaviour.h"
#include "framework/core/routines/Enumerator.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Korvane {
class UIPanel;
}

namespace Korvane::PopupPages {

/// A window that opens over the current page without changing it (a pause menu, a settings window,
/// a reward dialog). It opens and closes through the UI panel on its own object, so it shares the
/// panels' clips, sounds and busy tokens; several popups may be open at once. Registered by its ID.
class PopupPage : public Behaviour {
public:
    /// The popup's ID; empty means it is not registered.
    std::string popupPageID;

    /// The popup registered last under the ID, or none.
    static std::shared_ptr<PopupPage> ByID(std::string_view id);
    /// The first popup registered, or none.
    static std::shared_ptr<PopupPage> Any();
    /// Forgets every popup (a fresh process, for tests).
    static void ResetRegistry();

    /// True while the popup's object is active.
    bool IsShown() const;
    /// Opens the popup with its animation.
    void Show();
    /// Closes the popup, at once or with its animation.
    void Close(bool immediate = false);
    /// The opening routine: nothing when already shown.
    Enumerator Showing();
    /// The closing routine: nothing when already closed.
    Enumerator Closing(bool immediate);
    /// Waits for the panel, changes its visibility, waits for it again; without a panel the object
    /// is switched on or off.
    Enumerator Animation(bool targetVisibility, bool immediate);
    /// The panel on the popup's object, found at initialisation.
    const std::shared_ptr<UIPanel>& panel() const { return ownPanel; }

    /// Reads "popupPageID" besides the behaviour's own fields.
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    /// Registers the popup under its ID and finds its panel.
    void OnInitialize() override;

private:
    std::shared_ptr<UIPanel> ownPanel;
};

} // namespace Korvane::PopupPages
