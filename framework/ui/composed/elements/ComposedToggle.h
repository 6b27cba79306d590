#pragma once

#include "framework/ui/composed/elements/ComposedElementTitled.h"

#include <functional>
#include <memory>

namespace Engine::UI {
class Toggle;
}

namespace Korvane {
class ContentAnimator;
}

namespace Korvane::ComposedPages {

/// A titled on/off switch of a composed page that shows its state with the clips "On" and "Off".
class ComposedToggle : public ComposedElementTitled {
public:
    /// The clips that show the state.
    static constexpr const char* onClip = "On";
    static constexpr const char* offClip = "Off";

    /// What a change of the switch does; none does nothing.
    std::function<void(bool)> onValueChanged = [](bool) {};

    /// Sets the switch and shows the state, playing its clip or jumping to the clip's end.
    void SetValue(bool value, bool animate);
    /// Whether the switch is on.
    bool GetValue() const;
    /// The toggle, or none.
    std::shared_ptr<Engine::UI::Toggle> toggle() const;
    /// Passes each change of the toggle to onValueChanged, then plays its clip.
    void Initialize() override;
    /// No onValueChanged, empty title.
    void Rollout() override;
    /// Reads "toggle", the path of the toggle, and the title's path.
    void SetFields(const Engine::FieldValues& fields) override;

private:
    std::shared_ptr<ContentAnimator> animator() const;
    void ShowState(bool value, bool animate) const;
    void Changed(bool value) const;

    Engine::ObjectReference togglePath;
    bool hooked = false;
};

} // namespace Korvane::ComposedPages
