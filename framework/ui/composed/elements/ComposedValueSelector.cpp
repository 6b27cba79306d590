/*
 * Steps through a list of texts and shows the current one in a label. The arrows call Left and
 * Right, which work out the wrapped index and pass it to Select; that shows it through SetValue
 * and then reports it. SetValue alone shows a value without telling onSelect.
 */
#include "framework/ui/composed/elements/ComposedValueSelector.h"

#include "engine/ui/text/Label.h"
#include "framework/ui/buttons/Button.h"

#include <algorithm>

namespace Korvane::ComposedPages {

std::shared_ptr<Button> ComposedValueSelector::rightButton() const { return Part<Button>(rightPath); }

std::shared_ptr<Button> ComposedValueSelector::leftButton() const { return Part<Button>(leftPath); }

std::shared_ptr<Engine::UI::Label> ComposedValueSelector::valueLabel() const {
    return Part<Engine::UI::Label>(labelPath);
}

// Neither the index nor the label changes here; SetValue must follow to show an entry of the new
// list.
void ComposedValueSelector::SetValues(std::optional<std::vector<std::string>> list) { values = std::move(list); }

void ComposedValueSelector::SetValue(std::int32_t index) {
    const std::int32_t count = Count();
    // An empty list would give the clamp below an upper bound of -1. The index and the label stay
    // as they were.
    if (count == 0) return;
    // With 3 values, index 7 becomes 2 and -4 becomes 0.
    currentID = std::clamp(index, 0, count - 1);
    if (const auto label = valueLabel()) label->SetText((*values)[static_cast<std::size_t>(currentID)]);
}

void ComposedValueSelector::Left() {
    const std::int32_t count = Count();
    if (count == 0) return;
    // With 3 values, 2 steps to 1 and 0 wraps to 2.
    Select(currentID <= 0 ? count - 1 : currentID - 1);
}

void ComposedValueSelector::Right() {
    const std::int32_t count = Count();
    if (count == 0) return;
    // With 3 values, 1 steps to 2 and 2 wraps to 0.
    Select(currentID >= count - 1 ? 0 : currentID + 1);
}

void ComposedValueSelector::Select(std::int32_t index) {
    SetValue(index);
    // Passes currentID and not the argument, so the listener gets the index after clamping.
    if (onSelect) onSelect(currentID);
}

std::string ComposedValueSelector::GetValueText() const {
    const auto label = valueLabel();
    return label ? label->text() : std::string();
}

void ComposedValueSelector::OnSetup() {
    ComposedElementTitled::OnSetup();
    // The button actions hold the selector weakly, so they don't extend its life and do nothing
    // once it is gone.
    const std::weak_ptr<ComposedValueSelector> self =
        std::static_pointer_cast<ComposedValueSelector>(shared_from_this());
    if (const auto left = leftButton())
        left->SetAction([self] {
            if (const auto element = self.lock()) element->Left();
        });
    if (const auto right = rightButton())
        right->SetAction([self] {
            if (const auto element = self.lock()) element->Right();
        });
    if (const auto label = valueLabel()) label->SetText({});
}

void ComposedValueSelector::Rollout() {
    ComposedElementTitled::Rollout();
    values.reset();
    currentID = 0;
    onSelect = nullptr;
    if (const auto label = valueLabel()) label->SetText({});
}

void ComposedValueSelector::SetFields(const Engine::FieldValues& fields) {
    ComposedElementTitled::SetFields(fields);
    ReadPath(fields, "valueLabel", labelPath);
    ReadPath(fields, "leftButton", leftPath);
    ReadPath(fields, "rightButton", rightPath);
}

} // namespace Korvane::ComposedPages
