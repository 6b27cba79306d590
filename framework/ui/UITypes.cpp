#include "framework/ui/UITypes.h"

#include "framework/core/OnLaunchAttribute.h"
#include "framework/ui/UIRefresh.h"

namespace Korvane {

void RegisterUITypes() {
    Utilities::OnLaunchAttribute::Register(-99, "Korvane.UI.UIRefresh", "OnLaunch", [] {
        UI::UIRefresh::OnLaunch();
        return std::optional<Enumerator>{};
    });
}

} // namespace Korvane
