#pragma once

#include "framework/ui/popups/PopupPage.h"

#include <string>

namespace KMatchThree::Screens {

/// Makes the button at the path (from the popup's object) close the popup; nothing without such a button.
void BindClose(Korvane::PopupPages::PopupPage& popup, const std::string& path);

} // namespace KMatchThree::Screens
