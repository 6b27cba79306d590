#pragma once

#include "framework/ui/composed/ComposedElement.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine::UI {
class Label;
}

namespace Korvane {
class Button;
}

namespace Korvane::ComposedPages {

/// A pressable button of a composed page: its click runs onClick.
class ComposedButton : public ComposedElement {
public:
    /// What a click does; none does nothing.
    std::function<void()> onClick;

    /// Writes the button's label.
    void SetLabel(const std::string& text);
    /// The label's text; empty without a label.
    std::string GetLabel() const;
    /// Whether the button takes presses; a canvas group on the button shows a locked one faded.
    void SetInteractable(bool value);
    /// The framework button, or none.
    std::shared_ptr<Button> button() const;
    /// The label, or none.
    std::shared_ptr<Engine::UI::Label> label() const;
    /// Makes the click run onClick, as the button's only listener.
    void Initialize() override;
    /// Interactable, empty label, no onClick.
    void Rollout() override;
    /// Reads "button" and "label", the paths of the button and its label.
    void SetFields(const Engine::FieldValues& fields) override;

private:
    Engine::ObjectReference buttonPath;
    Engine::ObjectReference labelPath;
};

} // namespace Korvane::ComposedPages
