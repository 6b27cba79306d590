/*
 * Connects a text input to the element's replaceable onValueChanged callback. The field gets one
 * lasting listener, which looks the callback up at each change, so Rollout can drop the callback
 * without unhooking.
 */
#include "framework/ui/composed/elements/ComposedInputField.h"

namespace Korvane::ComposedPages {

void ComposedInputField::SetInputType(Engine::UI::InputField::ContentType type) {
    if (const auto target = field()) target->SetContentType(type);
}

void ComposedInputField::SetText(const std::string& text) {
    if (const auto target = field()) target->SetText(text);
}

std::string ComposedInputField::GetText() const {
    const auto target = field();
    return target ? target->text() : std::string();
}

void ComposedInputField::Initialize() {
    ComposedElementTitled::Initialize();
    // Add appends a listener, so hooking again would run the callback twice per change.
    if (hooked) return;
    const auto target = field();
    if (!target) return;
    // Set only once a field was found, so a later Initialize can still hook it.
    hooked = true;
    const std::weak_ptr<ComposedInputField> self = std::static_pointer_cast<ComposedInputField>(shared_from_this());
    target->onValueChanged().Add([self](const std::string& text) {
        const auto element = self.lock();
        if (!element || !element->onValueChanged) return;
        // Runs from a copy, since the callback may clear or replace onValueChanged.
        const auto action = element->onValueChanged;
        action(text);
    });
}

void ComposedInputField::Rollout() {
    ComposedElementTitled::Rollout();
    onValueChanged = nullptr;
    if (const auto target = field()) {
        target->SetContentType(Engine::UI::InputField::ContentType::Standard);
        // Empties the field without raising a change.
        target->SetTextWithoutNotify({});
    }
}

void ComposedInputField::SetFields(const Engine::FieldValues& fields) {
    ComposedElementTitled::SetFields(fields);
    ReadPath(fields, "field", fieldPath);
}

} // namespace Korvane::ComposedPages
