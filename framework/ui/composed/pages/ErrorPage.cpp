/*
 * Builds a title bar with its back button hidden and a centred message below it.
 */
#include "framework/ui/composed/pages/ErrorPage.h"

#include "framework/ui/composed/elements/ComposedText.h"
#include "framework/ui/composed/elements/ComposedTitle.h"
#include "framework/ui/composed/pages/PageTexts.h"

namespace Korvane::ComposedPages {

void ErrorPage::Building() {
    if (const auto title = AddElement<ComposedTitle>()) {
        title->SetTitle(LocalizedOr(titleKey, "Error"));
        title->closeButton(false);
    }
    if (const auto message = AddElement<ComposedText>()) {
        message->SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
        message->SetText(text);
        // Measures the text just set: one needing 60 gets 100, one needing 900 gets 400.
        message->SetHeight({100, 400});
    }
}

} // namespace Korvane::ComposedPages
