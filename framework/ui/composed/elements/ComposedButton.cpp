/*
 * Wraps a framework button and its label, where setters do nothing if the part is absent.
 * Initialize installs a listener that reads onClick at press time, so a page can assign or replace
 * the action later without hooking the button again.
 */
#include "framework/ui/composed/elements/ComposedButton.h"

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/text/Label.h"
#include "framework/ui/buttons/Button.h"

namespace Korvane::ComposedPages {

std::shared_ptr<Button> ComposedButton::button() const { return Part<Button>(buttonPath); }

std::shared_ptr<Engine::UI::Label> ComposedButton::label() const { return Part<Engine::UI::Label>(labelPath); }

void ComposedButton::SetLabel(const std::string& text) {
    if (const auto shown = label()) shown->SetText(text);
}

std::string ComposedButton::GetLabel() const {
    const auto shown = label();
    return shown ? shown->text() : std::string();
}

// Both states write the group's alpha, so a template's own alpha is replaced by 1 or 0.5.
void ComposedButton::SetInteractable(bool value) {
    const auto target = button();
    if (!target) return;
    target->interactable(value);
    // A template may give the button a canvas group so that a locked button looks locked.
    if (const auto object = target->gameObject())
        if (const auto group = object->GetComponent<Engine::CanvasGroup>()) group->SetAlpha(value ? 1.0f : 0.5f);
}

void ComposedButton::Initialize() {
    ComposedElement::Initialize();
    const auto target = button();
    if (!target) return;
    // The button keeps the listener, so a weak reference stops the listener from keeping the
    // element alive.
    const std::weak_ptr<ComposedButton> self = std::static_pointer_cast<ComposedButton>(shared_from_this());
    target->SetAction([self] {
        const auto element = self.lock();
        if (!element || !element->onClick) return;
        // The action may close the page and so clear this element; it runs from a copy.
        const auto action = element->onClick;
        action();
    });
}

void ComposedButton::Rollout() {
    ComposedElement::Rollout();
    // Goes through the setter so that a group left at 0.5 by a locked button returns to 1.
    SetInteractable(true);
    SetLabel({});
    // Also releases whatever the action had captured.
    onClick = nullptr;
}

void ComposedButton::SetFields(const Engine::FieldValues& fields) {
    ComposedElement::SetFields(fields);
    ReadPath(fields, "button", buttonPath);
    ReadPath(fields, "label", labelPath);
}

} // namespace Korvane::ComposedPages
