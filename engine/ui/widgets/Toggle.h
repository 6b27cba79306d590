#pragma once

#include "engine/platform/Signal.h"
#include "engine/ui/widgets/Selectable.h"

#include <memory>
#include <vector>

namespace Engine::UI {

class ToggleGroup;

/// A switch that flips on a click: its graphic (the check mark) shows while it is on. In a toggle
/// group, turning one on turns the others off.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    ~Toggle() override;
    /// Whether it is on.
    bool isOn() const { return on; }
    /// Switches it, raising onValueChanged when the value changed.
    void SetIsOn(bool value);
    /// Switches it without raising onValueChanged.
    void SetIsOnWithoutNotify(bool value);
    /// The graphic shown while on (the check mark).
    std::shared_ptr<Graphic> graphic() const;
    void SetGraphic(const std::shared_ptr<Graphic>& value);
    /// The group it belongs to, or none.
    std::shared_ptr<ToggleGroup> group() const;
    void SetGroup(const std::shared_ptr<ToggleGroup>& value);
    /// Raised with the new value after it changed.
    Signal<bool>& onValueChanged() { return changed; }

    void OnPointerClick(PointerEventData& data) override;
    /// Reads "isOn", "graphic" (a path), "group" (a path to the object with the group) and the
    /// selectable's keys.
    void SetFields(const FieldValues& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(bool value, bool notify);
    void ShowState() const;
    bool on = true;
    ObjectReference checkmark;
    ObjectReference groupObject;
    std::weak_ptr<ToggleGroup> joined;
    Signal<bool> changed;
};

/// A set of toggles of which at most one is on (exactly one unless switching off is allowed).
class ToggleGroup : public Behaviour {
public:
    ToggleGroup() : Behaviour(false) {}
    /// Whether the last toggle that is on may be switched off.
    bool allowSwitchOff() const { return switchOff; }
    void SetAllowSwitchOff(bool value) { switchOff = value; }
    /// Adds a toggle (a toggle's SetGroup does it).
    void RegisterToggle(Toggle* toggle);
    /// Removes a toggle.
    void UnregisterToggle(Toggle* toggle);
    /// Turns every other toggle of the group off.
    void NotifyToggleOn(Toggle* toggle, bool notify = true);
    /// True when any toggle of the group is on.
    bool AnyTogglesOn() const;
    /// The toggles that are on, in registration order.
    std::vector<Toggle*> ActiveToggles() const;
    /// True when the toggle may go off (another is on, or switching off is allowed).
    bool CanSwitchOff(const Toggle* toggle) const;
    /// Reads "allowSwitchOff".
    void SetFields(const FieldValues& fields) override;

private:
    bool switchOff = false;
    std::vector<Toggle*> toggles;
};

} // namespace Engine::UI
