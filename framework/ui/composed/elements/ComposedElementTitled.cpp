/*
 * Adds an optional title to an element. Reading, writing and resetting all go through titleLabel,
 * so a template without a title path simply has no title.
 */
#include "framework/ui/composed/elements/ComposedElementTitled.h"

#include "engine/ui/text/Label.h"

namespace Korvane::ComposedPages {

std::shared_ptr<Engine::UI::Label> ComposedElementTitled::titleLabel() const {
    // Without a path the control's own labels must not be taken for the title.
    if (title.path().empty()) return nullptr;
    return Part<Engine::UI::Label>(title);
}

void ComposedElementTitled::SetTitle(const std::string& text) {
    if (const auto label = titleLabel()) label->SetText(text);
}

std::string ComposedElementTitled::GetTitle() const {
    const auto label = titleLabel();
    return label ? label->text() : std::string();
}

void ComposedElementTitled::Rollout() {
    ComposedElement::Rollout();
    // Runs after the base reset and empties the label, so the previous title does not show on the
    // next use.
    SetTitle({});
}

void ComposedElementTitled::SetFields(const Engine::FieldValues& fields) {
    ComposedElement::SetFields(fields);
    ReadPath(fields, "title", title);
}

} // namespace Korvane::ComposedPages
