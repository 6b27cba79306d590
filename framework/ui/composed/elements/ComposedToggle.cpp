/*
 * Joins a toggle with an animator that shows its state. A change by the user arrives through the
 * listener added in Initialize and goes to Changed, while SetValue sets the toggle silently and
 * only updates the clip.
 */
#include "framework/ui/composed/elements/ComposedToggle.h"

#include "engine/ui/widgets/Toggle.h"
#include "framework/ui/animation/animator/ContentAnimator.h"

namespace Korvane::ComposedPages {

std::shared_ptr<Engine::UI::Toggle> ComposedToggle::toggle() const { return Part<Engine::UI::Toggle>(togglePath); }

std::shared_ptr<ContentAnimator> ComposedToggle::animator() const {
    const auto object = gameObject();
    return object ? object->GetComponentInChildren<ContentAnimator>(true) : nullptr;
}

void ComposedToggle::ShowState(bool value, bool animate) const {
    const auto clips = animator();
    if (!clips) return;
    const std::string clip = value ? onClip : offClip;
    if (animate)
        clips->Play(clip);
    else
        clips->RewindEnd(clip);
}

void ComposedToggle::SetValue(bool value, bool animate) {
    // Without the notification, setting the value from code doesn't run onValueChanged or start
    // the clip a second time.
    if (const auto target = toggle()) target->SetIsOnWithoutNotify(value);
    ShowState(value, animate);
}

bool ComposedToggle::GetValue() const {
    const auto target = toggle();
    return target && target->isOn();
}

void ComposedToggle::Changed(bool value) const {
    // Rollout leaves the callback null, so it must be tested before the call.
    if (onValueChanged) onValueChanged(value);
    ShowState(value, true);
}

void ComposedToggle::Initialize() {
    ComposedElementTitled::Initialize();
    // Rollout doesn't remove the listener, so a second one would report each change twice. The
    // flag is set only once a toggle is found, which lets a later Initialize try again.
    if (hooked) return;
    const auto target = toggle();
    if (!target) return;
    hooked = true;
    const std::weak_ptr<ComposedToggle> self = std::static_pointer_cast<ComposedToggle>(shared_from_this());
    target->onValueChanged().Add([self](bool value) {
        if (const auto element = self.lock()) element->Changed(value);
    });
}

void ComposedToggle::Rollout() {
    ComposedElementTitled::Rollout();
    onValueChanged = nullptr;
}

void ComposedToggle::SetFields(const Engine::FieldValues& fields) {
    ComposedElementTitled::SetFields(fields);
    ReadPath(fields, "toggle", togglePath);
}

} // namespace Korvane::ComposedPages
