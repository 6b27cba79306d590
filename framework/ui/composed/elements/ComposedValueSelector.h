#pragma once

#include "framework/ui/composed/elements/ComposedElementTitled.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine::UI {
class Label;
}

namespace Korvane {
class Button;
}

namespace Korvane::ComposedPages {

/// A titled choice among named values, stepped with a left and a right arrow that wrap around.
class ComposedValueSelector : public ComposedElementTitled {
public:
    /// What selecting an index does; none does nothing.
    std::function<void(std::int32_t)> onSelect;
    /// The index shown.
    std::int32_t currentID = 0;
    /// The values to choose from; none for no values.
    std::optional<std::vector<std::string>> values;

    /// Stores the values (none stays none).
    void SetValues(std::optional<std::vector<std::string>> list);
    /// Shows the value at the index, clamped to the values; nothing without values.
    void SetValue(std::int32_t index);
    /// The previous value; the first steps to the last.
    void Left();
    /// The next value; the last steps to the first.
    void Right();
    /// Shows the index and tells onSelect.
    void Select(std::int32_t index);
    /// The text the value label shows.
    std::string GetValueText() const;
    /// Makes the arrows step the value, as their only actions, and empties the value label.
    void OnSetup() override;
    /// Empty title, no values, no onSelect.
    void Rollout() override;
    /// Reads "valueLabel", "leftButton" and "rightButton" (paths) and the title's path.
    void SetFields(const Engine::FieldValues& fields) override;
    /// The arrows, or none.
    std::shared_ptr<Button> leftButton() const;
    std::shared_ptr<Button> rightButton() const;

private:
    std::shared_ptr<Engine::UI::Label> valueLabel() const;
    std::int32_t Count() const { return values ? static_cast<std::int32_t>(values->size()) : 0; }

    Engine::ObjectReference labelPath;
    Engine::ObjectReference leftPath;
    Engine::ObjectReference rightPath;
};

} // namespace Korvane::ComposedPages
