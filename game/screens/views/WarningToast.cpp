/*
 * Puts a message into a label and replays the toast object's clip. Awake registers the component
 * in a static slot from which Instance hands it out, so callers need no reference of their own but
 * must expect null before Awake or after the component is gone.
 */
#include "game/screens/views/WarningToast.h"

#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "framework/ui/labels/LabelFormat.h"

namespace {

// The slot is weak: it does not keep the toast alive, and needs no clearing when the toast is
// destroyed.
std::weak_ptr<WarningToast>& Registered() {
    static std::weak_ptr<WarningToast> toast;
    return toast;
}

} // namespace

std::shared_ptr<WarningToast> WarningToast::Instance() { return Registered().lock(); }

void WarningToast::ShowToast(const std::string& message) {
    const auto object = gameObject();
    if (!object) return;
    if (const auto labelObject = labelFormat.Resolve(*object))
        if (const auto format = labelObject->GetComponent<Korvane::UI::LabelFormat>()) {
            format->localized = false;
            format->format = message;
            format->SetDirty();
        }
    // Independent of the label step: if no label format is found, the toast still appears, with
    // its text unchanged. The text is set first so that it is in place when the object shows.
    if (const auto toast = goToast.Resolve(*object)) {
        // Shown again from hidden, so its clip starts over even when a toast is still on screen.
        toast->SetActive(false);
        toast->SetActive(true);
    }
}

void WarningToast::SetFields(const Engine::FieldValues& fields) {
    Behaviour::SetFields(fields);
    if (const std::string* path = fields.Find("goToast")) goToast.SetPath(*path);
    if (const std::string* path = fields.Find("labelFormat")) labelFormat.SetPath(*path);
}

// The latest toast to awake takes over the slot.
void WarningToast::Awake() { Registered() = std::static_pointer_cast<WarningToast>(shared_from_this()); }
