/*
 * Keeps a toggle's state, its graphic and its group in step. Clicks and both setters end in Set,
 * which asks the group whether the toggle may go off, stores the value, lets the group turn the
 * others off, then shows the state and raises the signal. The group holds raw pointers, so a
 * toggle registers through SetGroup and must unregister when it is disabled or destroyed.
 */
#include "engine/ui/widgets/Toggle.h"

#include "engine/scene/FieldValues.h"
#include "engine/ui/graphics/Graphic.h"

#include <algorithm>

namespace Engine::UI {

Toggle::~Toggle() {
    if (const auto owner = joined.lock()) owner->UnregisterToggle(this);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    // The group may be known only by its path so far; SetGroup registers the toggle and, if it is
    // on, turns the others off.
    if (const auto owner = group()) SetGroup(owner);
    ShowState();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (const auto owner = joined.lock()) owner->UnregisterToggle(this);
    // Only the membership is dropped. groupObject stays, so the next OnEnable can find the group
    // again.
    joined.reset();
}

std::shared_ptr<Graphic> Toggle::graphic() const { return ReferencedComponent<Graphic>(checkmark); }

void Toggle::SetGraphic(const std::shared_ptr<Graphic>& value) {
    checkmark.Set(value ? value->gameObject() : nullptr);
    ShowState();
}

std::shared_ptr<ToggleGroup> Toggle::group() const {
    if (auto known = joined.lock()) return known;
    return ReferencedComponent<ToggleGroup>(groupObject);
}

void Toggle::SetGroup(const std::shared_ptr<ToggleGroup>& value) {
    if (const auto previous = joined.lock(); previous && previous != value) previous->UnregisterToggle(this);
    joined = value;
    groupObject.Set(value ? value->gameObject() : nullptr);
    if (!value) return;
    value->RegisterToggle(this);
    // Joining while on wins over the toggle that was on before, and that one raises its signal.
    if (on) value->NotifyToggleOn(this);
}

void Toggle::SetIsOn(bool value) { Set(value, true); }
void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::Set(bool value, bool notify) {
    if (on == value) return;
    const auto owner = group();
    if (!value && owner && !owner->CanSwitchOff(this)) return;
    on = value;
    // The new state is stored first because the group switches the others off through Set, where
    // CanSwitchOff looks for another toggle that is on. With A on and B turning on, A may go off
    // only because B already counts.
    if (on && owner) owner->NotifyToggleOn(this, notify);
    ShowState();
    if (notify) changed.Raise(on);
}

void Toggle::ShowState() const {
    if (const auto mark = graphic()) mark->SetEnabled(on);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) SetIsOn(!on);
}

void Toggle::SetFields(const FieldValues& fields) {
    Selectable::SetFields(fields);
    // Written directly, so loading raises no signal and asks no group; OnEnable applies the state
    // later.
    on = fields.Bool("isOn", on);
    if (const std::string* path = fields.Find("graphic")) checkmark.SetPath(*path);
    if (const std::string* path = fields.Find("group")) groupObject.SetPath(*path);
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (std::find(toggles.begin(), toggles.end(), toggle) == toggles.end()) toggles.push_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) { std::erase(toggles, toggle); }

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    // Handlers raised in the loop may add or remove toggles, which would invalidate iterators into
    // the member list.
    const auto copy = toggles;
    for (Toggle* other : copy) {
        if (other == toggle || !other->isOn()) continue;
        // Another is on now, so this one may go off even without switching off allowed.
        if (notify)
            other->SetIsOn(false);
        else
            other->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles.begin(), toggles.end(), [](const Toggle* toggle) { return toggle->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> active;
    for (Toggle* toggle : toggles)
        if (toggle->isOn()) active.push_back(toggle);
    return active;
}

bool ToggleGroup::CanSwitchOff(const Toggle* toggle) const {
    if (switchOff) return true;
    // With A on and B off, A must stay on: no toggle other than A is on.
    return std::any_of(toggles.begin(), toggles.end(),
                       [&](const Toggle* other) { return other != toggle && other->isOn(); });
}

void ToggleGroup::SetFields(const FieldValues& fields) { switchOff = fields.Bool("allowSwitchOff", switchOff); }

} // namespace Engine::UI
