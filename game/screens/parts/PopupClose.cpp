/*
 * Looks up a button by its path from a popup's object and makes pressing it close that popup.
 */
#include "game/screens/parts/PopupClose.h"

#include "framework/ui/buttons/Button.h"
#include "game/screens/parts/ScreenParts.h"

#include <memory>

namespace KMatchThree::Screens {

void BindClose(Korvane::PopupPages::PopupPage& popup, const std::string& path) {
    const auto owner = popup.gameObject();
    std::shared_ptr<Korvane::Button> button;
    if (owner) FindPart(*owner, path, button);
    if (!button) return;
    // Held weakly so that the button's action does not keep the popup alive.
    const std::weak_ptr<Korvane::PopupPages::PopupPage> self =
        std::static_pointer_cast<Korvane::PopupPages::PopupPage>(popup.shared_from_this());
    button->SetAction([self] {
        if (const auto shown = self.lock()) shown->Close();
    });
}

} // namespace KMatchThree::Screens
