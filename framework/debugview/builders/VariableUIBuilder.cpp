/*
 * Builds the editing control for a debug variable: Get picks the builder whose value type matches,
 * and its EmitMessage asks the panel for a message row, fills the control found in it and attaches
 * a handler that writes edits back. Numbers get a slider when the variable carries a range and an
 * input field otherwise. Setup keeps one order: old handlers are cleared, the current value is put
 * in without notification, and the new handler is attached last. Handlers hold the variable
 * weakly, so a control that outlives it changes nothing.
 */
#include "framework/debugview/builders/VariableUIBuilder.h"

#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "framework/core/values/KMath.h"
#include "framework/debugview/panel/DebugPanelUI.h"
#include "framework/debugview/panel/MessageUI.h"

namespace Korvane::DebugTools {
namespace {

// Each builder compares against exactly one typeid, so at most one entry suits a given type and
// the order of the list does not affect the choice.
struct VariableBuilders {
    std::vector<std::shared_ptr<VariableUIBuilder>> all{
        std::make_shared<BoolVariableUIBuilder>(), std::make_shared<IntVariableUIBuilder>(),
        std::make_shared<FloatVariableUIBuilder>(), std::make_shared<StringVariableUIBuilder>()};
    // Also keeps null for a type that no builder suits, so a failed search is not repeated.
    std::map<std::type_index, std::shared_ptr<VariableUIBuilder>> byType;
};

// A function-local static, created on the first call and shared by every later one.
VariableBuilders& Builders() {
    static VariableBuilders builders;
    return builders;
}

// A null message gives a null control, so callers need a single check for both a missing row and a
// row without that control.
template <class C> std::shared_ptr<C> Control(const std::shared_ptr<MessageUI>& message) {
    return message ? message->gameObject()->GetComponentInChildren<C>(true) : nullptr;
}

// Searches below the slider's own object rather than the whole row, so a label elsewhere in the
// row is not overwritten with the value.
std::shared_ptr<Engine::UI::Label> SliderLabel(const std::shared_ptr<MessageUI>& message) {
    const auto slider = Control<Engine::UI::Slider>(message);
    return slider ? slider->gameObject()->GetComponentInChildren<Engine::UI::Label>(true) : nullptr;
}

// Shared by the integer, float and string builders, which differ in content type, in how the value
// is formatted and in how onChange turns typed text back into a value.
template <class T>
std::shared_ptr<MessageUI> InputFor(DebugPanelUI& view, const std::shared_ptr<DebugVariable<T>>& variable,
                                    Engine::UI::InputField::ContentType type, std::string text,
                                    std::function<void(const DebugVariable<T>&, const std::string&)> onChange) {
    const auto message = view.EmitMessageUI("InputMessageUI");
    const auto field = Control<Engine::UI::InputField>(message);
    if (!field) return message;
    // With the earlier handlers gone, the setup below cannot reach a variable that this field was
    // bound to before.
    field->onValueChanged().Clear();
    field->SetContentType(type);
    field->SetTextWithoutNotify(text);
    // The field must not keep the variable alive; once its owner drops it, lock fails and typing
    // has no effect.
    const std::weak_ptr<DebugVariable<T>> weak = variable;
    field->onValueChanged().Add([weak, onChange](std::string typed) {
        if (const auto held = weak.lock()) onChange(*held, typed);
    });
    return message;
}

} // namespace

std::shared_ptr<VariableUIBuilder> VariableUIBuilder::Get(std::type_index variableType) {
    auto& builders = Builders();
    // A hit may hold null, which is returned as the remembered answer "no builder".
    if (const auto cached = builders.byType.find(variableType); cached != builders.byType.end()) return cached->second;
    std::shared_ptr<VariableUIBuilder> chosen;
    for (const auto& builder : builders.all)
        if (builder->IsSuitableFor(variableType)) {
            chosen = builder;
            break;
        }
    builders.byType.emplace(variableType, chosen);
    return chosen;
}

std::shared_ptr<MessageUI> BoolVariableUIBuilder::EmitMessage(DebugPanelUI& view,
                                                              const std::shared_ptr<DebugVariable<bool>>& variable) {
    const auto message = view.EmitMessageUI("ToggleMessageUI");
    const auto toggle = Control<Engine::UI::Toggle>(message);
    if (!toggle) return message;
    toggle->onValueChanged().Clear();
    toggle->SetIsOnWithoutNotify(variable->Get());
    const std::weak_ptr<DebugVariable<bool>> weak = variable;
    toggle->onValueChanged().Add([weak](bool on) {
        if (const auto held = weak.lock()) held->Set(on);
    });
    return message;
}

std::shared_ptr<MessageUI>
IntVariableUIBuilder::EmitMessage(DebugPanelUI& view, const std::shared_ptr<DebugVariable<std::int32_t>>& variable) {
    // The range is found by the variable's dynamic type; a plain variable fails the cast and gets
    // a text field instead.
    const auto range = std::dynamic_pointer_cast<DebugVariableRange<std::int32_t>>(variable);
    if (!range)
        return InputFor<std::int32_t>(view, variable, Engine::UI::InputField::ContentType::IntegerNumber,
                                      std::to_string(variable->Get()), [](const auto& held, const std::string& typed) {
                                          // When the text does not parse, Set is skipped: the
                                          // variable keeps its last number while the field still
                                          // shows what was typed.
                                          if (const auto value = Engine::FieldValues::ParseInt(typed)) held.Set(*value);
                                      });
    const auto message = view.EmitMessageUI("SliderMessageUI");
    const auto slider = Control<Engine::UI::Slider>(message);
    if (!slider) return message;
    slider->onValueChanged().Clear();
    slider->SetWholeNumbers(true);
    // Limits go in before the value, so the value is placed against this variable's range and not
    // the one the slider had earlier.
    slider->SetMinValue(static_cast<float>(range->Min()));
    slider->SetMaxValue(static_cast<float>(range->Max()));
    slider->SetValueWithoutNotify(static_cast<float>(range->Get()));
    const auto label = SliderLabel(message);
    if (label) label->SetText(std::to_string(range->Get()));
    const std::weak_ptr<DebugVariableRange<std::int32_t>> weak = range;
    const std::weak_ptr<Engine::UI::Label> weakLabel = label;
    // Attached after the limits and the value are set, so the setup itself cannot write back into
    // the variable.
    slider->onValueChanged().Add([weak, weakLabel](float value) {
        const auto held = weak.lock();
        if (!held) return;
        held->Set(KMath::RoundToInt(value));
        // Shows what the variable holds after Set, not the raw slider position, so the label
        // agrees with the stored value.
        if (const auto shown = weakLabel.lock()) shown->SetText(std::to_string(held->Get()));
    });
    return message;
}

std::shared_ptr<MessageUI> FloatVariableUIBuilder::EmitMessage(DebugPanelUI& view,
                                                               const std::shared_ptr<DebugVariable<float>>& variable) {
    const auto range = std::dynamic_pointer_cast<DebugVariableRange<float>>(variable);
    if (!range)
        return InputFor<float>(view, variable, Engine::UI::InputField::ContentType::DecimalNumber,
                               Engine::FieldValues::FormatFloat(variable->Get()),
                               [](const auto& held, const std::string& typed) {
                                   if (const auto value = Engine::FieldValues::ParseFloat(typed)) held.Set(*value);
                               });
    const auto message = view.EmitMessageUI("SliderMessageUI");
    const auto slider = Control<Engine::UI::Slider>(message);
    if (!slider) return message;
    slider->onValueChanged().Clear();
    // Set explicitly because integer ranges use the same kind of row and switch this on.
    slider->SetWholeNumbers(false);
    slider->SetMinValue(range->Min());
    slider->SetMaxValue(range->Max());
    slider->SetValueWithoutNotify(range->Get());
    const auto label = SliderLabel(message);
    if (label) label->SetText(Engine::FieldValues::FormatFloat(range->Get()));
    const std::weak_ptr<DebugVariableRange<float>> weak = range;
    const std::weak_ptr<Engine::UI::Label> weakLabel = label;
    slider->onValueChanged().Add([weak, weakLabel](float value) {
        const auto held = weak.lock();
        if (!held) return;
        held->Set(value);
        // Read back from the variable, as for integers, but formatted the same way as the initial
        // text.
        if (const auto shown = weakLabel.lock()) shown->SetText(Engine::FieldValues::FormatFloat(held->Get()));
    });
    return message;
}

std::shared_ptr<MessageUI>
StringVariableUIBuilder::EmitMessage(DebugPanelUI& view, const std::shared_ptr<DebugVariable<std::string>>& variable) {
    // There is no parsing step, so every edit is stored as typed, including an empty text.
    return InputFor<std::string>(view, variable, Engine::UI::InputField::ContentType::Standard, variable->Get(),
                                 [](const auto& held, const std::string& typed) { held.Set(typed); });
}

} // namespace Korvane::DebugTools
