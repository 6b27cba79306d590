/*
 * Drives a title label and a back button, both looked up by path on each use, so a missing part
 * turns its calls into no-ops or empty results. OnSetup ties the button to the current page and
 * Rollout unties it again.
 */
#include "framework/ui/composed/elements/ComposedTitle.h"

#include "engine/ui/text/Label.h"
#include "framework/ui/buttons/Button.h"
#include "framework/ui/composed/Page.h"

namespace Korvane::ComposedPages {

std::shared_ptr<Button> ComposedTitle::back() const { return Part<Button>(backPath); }

std::shared_ptr<Engine::UI::Label> ComposedTitle::label() const { return Part<Engine::UI::Label>(titlePath); }

void ComposedTitle::SetTitle(const std::string& text) {
    if (const auto shown = label()) shown->SetText(text);
}

std::string ComposedTitle::GetTitle() const {
    const auto shown = label();
    return shown ? shown->text() : std::string();
}

bool ComposedTitle::closeButton() const {
    const auto button = back();
    // Asks for the object's own flag, so a button inside a hidden page still counts as shown.
    const auto object = button ? button->gameObject() : nullptr;
    return object && object->activeSelf();
}

void ComposedTitle::closeButton(bool value) {
    const auto button = back();
    if (const auto object = button ? button->gameObject() : nullptr) object->SetActive(value);
}

void ComposedTitle::OnSetup() {
    ComposedElement::OnSetup();
    const auto button = back();
    if (!button) return;
    // Copied at setup, so the page must be set before OnSetup runs. Being weak, it doesn't keep
    // the page alive, and a press after the page is gone does nothing.
    const std::weak_ptr<Page> owner = page;
    button->SetAction([owner] {
        if (const auto shown = owner.lock()) shown->Close();
    });
}

void ComposedTitle::Rollout() {
    ComposedElement::Rollout();
    if (const auto button = back()) button->NoAction();
    closeButton(true);
    SetTitle({});
}

void ComposedTitle::SetFields(const Engine::FieldValues& fields) {
    ComposedElement::SetFields(fields);
    ReadPath(fields, "titleLabel", titlePath);
    ReadPath(fields, "back", backPath);
}

} // namespace Korvane::ComposedPages
