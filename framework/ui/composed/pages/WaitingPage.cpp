/*
 * Builds nothing but a title bar with its back button hidden, so the page itself offers no control
 * to close it.
 */
#include "framework/ui/composed/pages/WaitingPage.h"

#include "framework/ui/composed/elements/ComposedTitle.h"
#include "framework/ui/composed/pages/PageTexts.h"

namespace Korvane::ComposedPages {

void WaitingPage::Building() {
    if (const auto title = AddElement<ComposedTitle>()) {
        title->SetTitle(LocalizedOr(titleKey, "Wait a moment"));
        title->closeButton(false);
    }
}

} // namespace Korvane::ComposedPages
