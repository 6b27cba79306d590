/*
 * Builds a name field and an enter button that share the typed name. Each edit goes through Typed,
 * which stores the name and validates it to enable or disable the button; a press hands the stored
 * name to apply.
 */
#include "framework/ui/composed/pages/RenamePage.h"

#include "framework/ui/UIRefresh.h"
#include "framework/ui/composed/elements/ComposedButton.h"
#include "framework/ui/composed/elements/ComposedInputField.h"
#include "framework/ui/composed/elements/ComposedTitle.h"
#include "framework/ui/composed/pages/PageTexts.h"

namespace Korvane::ComposedPages {

void RenamePage::Typed(const std::string& name) {
    typed = name;
    if (const auto button = enter.lock()) button->SetInteractable(Valid(name));
}

void RenamePage::Building() {
    // Each build starts again from the original name.
    typed = originalName;
    if (const auto title = AddElement<ComposedTitle>()) {
        title->SetTitle(LocalizedOr(titleKey, "Rename"));
        title->closeButton(true);
    }
    const auto field = AddElement<ComposedInputField>();
    if (field) {
        field->SetTitle(LocalizedOr(promptKey, "Type a new name:"));
        field->SetText(originalName);
    }
    const std::weak_ptr<RenamePage> self = std::static_pointer_cast<RenamePage>(shared_from_this());
    if (const auto button = AddElement<ComposedButton>()) {
        button->SetLabel(LocalizedOr(enterKey, "Enter a name"));
        button->onClick = [self] {
            const auto page = self.lock();
            if (!page) return;
            const std::string name = page->typed;
            // The name is applied before the page closes, and the refresh comes last so that it
            // sees the new name.
            if (const auto action = page->apply) action(name);
            page->Close();
            UI::UIRefresh::Invoke();
        };
        enter = button;
    }
    // Attached after the field got its text, so filling it in doesn't count as typing.
    if (field)
        field->onValueChanged = [self](const std::string& text) {
            if (const auto page = self.lock()) page->Typed(text);
        };
    // Gives the button its first state: a validation that refuses the original name leaves it
    // disabled until an edit passes.
    Typed(typed);
}

} // namespace Korvane::ComposedPages
