/*
 * Builds a centred message and one button whose press marks the page as not to be returned to,
 * closes it and then runs the accept action.
 */
#include "framework/ui/composed/pages/AcceptPage.h"

#include "framework/ui/composed/elements/ComposedButton.h"
#include "framework/ui/composed/elements/ComposedText.h"

namespace Korvane::ComposedPages {

void AcceptPage::Building() {
    if (const auto message = AddElement<ComposedText>()) {
        // Also turns on wrapping, so it comes before SetHeight measures the text.
        message->SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
        message->SetText(text);
        message->SetHeight({100, 400});
    }
    if (const auto button = AddElement<ComposedButton>()) {
        button->SetLabel(buttonText);
        const std::weak_ptr<Page> self = weak_from_this();
        button->onClick = [self] {
            // The locked pointer keeps the page alive through Close, so accept can still be read
            // afterwards.
            const auto page = std::static_pointer_cast<AcceptPage>(self.lock());
            if (!page) return;
            // Not returned to: whatever it was stacked on comes back instead.
            page->isActual = false;
            page->Close();
            if (const auto action = page->accept) action();
        };
    }
}

} // namespace Korvane::ComposedPages
