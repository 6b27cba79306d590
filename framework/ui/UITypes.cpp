#include "framework/ui/UITypes.h"

#include "framework/core/OnLaunchAttribute.h"
#include "framework/serialization/Localization.h"
#include "framework/ui/UIRefresh.h"

namespace Korvane {

void RegisterUITypes() {
    Utilities::OnLaunchAttribute::Register(-99, "Korvane.UI.UIRefresh", "OnLaunch", [] {
        UI::UIRefresh::OnLaunch();
        return std::optional<Enumerator>{};
    });
    // A newly learnt language makes every visible label read its text again (subscribed once, however
    // often the registration runs).
    static const auto refreshOnLanguage =
        Localizations::Localization::OnLanguageLoaded().Add([] { UI::UIRefresh::Invoke(); });
    static_cast<void>(refreshOnLanguage);
}

} // namespace Korvane
