/*
 * Makes a panel message for a logged value that holds a debug variable, and tells whether a later
 * value still holds that same variable.
 */
#include "framework/debug/variables/DebugVariableMessage.h"

namespace Korvane::DebugTools {
namespace {

std::shared_ptr<DebugVariableBase> VariableOf(const DebugValue& value) {
    // This check must come before the cast, which throws when the held type differs.
    if (!value.HasValue() || value.Type() != typeid(DebugVariableBase)) return nullptr;
    return std::any_cast<const std::shared_ptr<DebugVariableBase>&>(value.Object());
}

} // namespace

std::shared_ptr<DebugPanel::IMessage> DebugVariableMessage::TryToEmitFor(const DebugValue& value) const {
    auto held = VariableOf(value);
    if (!held) return nullptr;
    auto message = std::make_shared<DebugVariableMessage>();
    message->variable = std::move(held);
    return message;
}

bool DebugVariableMessage::Update(const DebugValue& value) {
    const auto held = VariableOf(value);
    // Compares pointers, so another variable object does not match even if it reads the same
    // value.
    return held && held == variable;
}

} // namespace Korvane::DebugTools
