#pragma once

#include "framework/debug/panel/DebugPanel.h"
#include "framework/debug/variables/DebugVariable.h"
#include "framework/debug/variables/DebugVariableMessage.h"

#include <map>
#include <memory>
#include <typeindex>
#include <vector>

namespace Korvane::DebugTools {

class DebugPanelUI;
class MessageUI;

/// Turns the debug variables of one value type into a toggle, a slider or an input field.
class VariableUIBuilder {
public:
    virtual ~VariableUIBuilder() = default;
    /// True when the builder edits variables of that value type.
    virtual bool IsSuitableFor(std::type_index variableType) const = 0;
    /// The control of the entry's variable, or none when the entry holds no variable of this type.
    virtual std::shared_ptr<MessageUI> CastAndEmitMessage(DebugPanelUI& view, const DebugPanel::Entry& entry) = 0;

    /// The builder for a value type (the first that suits, remembered), or none.
    static std::shared_ptr<VariableUIBuilder> Get(std::type_index variableType);
};

/// The builder of variables of value type T.
template <class T> class TypedVariableUIBuilder : public VariableUIBuilder {
public:
    bool IsSuitableFor(std::type_index variableType) const override { return variableType == typeid(T); }
    std::shared_ptr<MessageUI> CastAndEmitMessage(DebugPanelUI& view, const DebugPanel::Entry& entry) override {
        const auto message = std::dynamic_pointer_cast<DebugVariableMessage>(entry.message);
        if (!message) return nullptr;
        const auto variable = std::dynamic_pointer_cast<DebugVariable<T>>(message->variable);
        return variable ? EmitMessage(view, variable) : nullptr;
    }
    /// The control of the variable.
    virtual std::shared_ptr<MessageUI> EmitMessage(DebugPanelUI& view,
                                                   const std::shared_ptr<DebugVariable<T>>& variable) = 0;
};

/// Flags, as a toggle.
class BoolVariableUIBuilder final : public TypedVariableUIBuilder<bool> {
public:
    std::shared_ptr<MessageUI> EmitMessage(DebugPanelUI& view,
                                           const std::shared_ptr<DebugVariable<bool>>& variable) override;
};

/// Integers: a whole-number slider for a range, else an integer field.
class IntVariableUIBuilder final : public TypedVariableUIBuilder<std::int32_t> {
public:
    std::shared_ptr<MessageUI> EmitMessage(DebugPanelUI& view,
                                           const std::shared_ptr<DebugVariable<std::int32_t>>& variable) override;
};

/// Floats: a slider for a range, else a decimal field.
class FloatVariableUIBuilder final : public TypedVariableUIBuilder<float> {
public:
    std::shared_ptr<MessageUI> EmitMessage(DebugPanelUI& view,
                                           const std::shared_ptr<DebugVariable<float>>& variable) override;
};

/// Texts, as a text field.
class StringVariableUIBuilder final : public TypedVariableUIBuilder<std::string> {
public:
    std::shared_ptr<MessageUI> EmitMessage(DebugPanelUI& view,
                                           const std::shared_ptr<DebugVariable<std::string>>& variable) override;
};

} // namespace Korvane::DebugTools
