#pragma once

#include "framework/ui/composed/Page.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace Korvane::ComposedPages {

class ComposedButton;

/// Edits a name: a title with the close button, a text input holding the name and a button that
/// applies the new name; the button takes presses only while the name passes the validation.
class RenamePage : public Page {
public:
    /// The language keys of the texts.
    static constexpr const char* titleKey = "Popups/Rename/title";
    static constexpr const char* promptKey = "Popups/Rename/prompt";
    static constexpr const char* enterKey = "Popups/Rename/enter";

    RenamePage() = default;
    /// A page that edits the name.
    RenamePage(std::string originalName, std::function<void(const std::string&)> apply,
               std::function<bool(const std::string&)> validation = {})
        : originalName(std::move(originalName)), apply(std::move(apply)), validation(std::move(validation)) {}

    /// The name to edit.
    std::string originalName;
    /// Runs with the new name when the button is pressed.
    std::function<void(const std::string&)> apply;
    /// Whether a name may be applied; none accepts every name.
    std::function<bool(const std::string&)> validation;

    /// The name as typed so far.
    const std::string& newName() const { return typed; }

protected:
    void Building() override;

private:
    void Typed(const std::string& name);
    bool Valid(const std::string& name) const { return !validation || validation(name); }

    std::string typed;
    std::weak_ptr<ComposedButton> enter;
};

} // namespace Korvane::ComposedPages
