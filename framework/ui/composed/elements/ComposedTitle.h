#pragma once

#include "framework/ui/composed/ComposedElement.h"

#include <memory>
#include <string>

namespace Engine::UI {
class Label;
}

namespace Korvane {
class Button;
}

namespace Korvane::ComposedPages {

/// The title bar of a composed page, with a back button that closes the page it was set up for.
class ComposedTitle : public ComposedElement {
public:
    /// Writes the title.
    void SetTitle(const std::string& text);
    /// The title as shown; empty without a label.
    std::string GetTitle() const;
    /// Whether the back button is shown; false when there is none.
    bool closeButton() const;
    /// Shows or hides the back button.
    void closeButton(bool value);
    /// The back button, or none.
    std::shared_ptr<Button> back() const;
    /// Makes the back button close the page the title was added to.
    void OnSetup() override;
    /// Close button shown, empty title, and the back button loses its close action, so a title
    /// taken from the pool again never closes the page it served before.
    void Rollout() override;
    /// Reads "titleLabel" and "back", the paths of the label and the back button.
    void SetFields(const Engine::FieldValues& fields) override;

private:
    std::shared_ptr<Engine::UI::Label> label() const;

    Engine::ObjectReference titlePath;
    Engine::ObjectReference backPath;
};

} // namespace Korvane::ComposedPages
