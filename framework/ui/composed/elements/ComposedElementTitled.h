#pragma once

#include "framework/ui/composed/ComposedElement.h"

#include <memory>
#include <string>

namespace Engine::UI {
class Label;
}

namespace Korvane::ComposedPages {

/// An element with a title label beside its control (the slider, the toggle, the value selector and
/// the input field).
class ComposedElementTitled : public ComposedElement {
public:
    /// Writes the title label when there is one.
    void SetTitle(const std::string& text);
    /// The title as the label shows it; empty without a label.
    std::string GetTitle() const;
    /// Empties the title.
    void Rollout() override;
    /// Reads "title", the path of the title label.
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    /// The title label, or none.
    std::shared_ptr<Engine::UI::Label> titleLabel() const;

private:
    Engine::ObjectReference title;
};

} // namespace Korvane::ComposedPages
