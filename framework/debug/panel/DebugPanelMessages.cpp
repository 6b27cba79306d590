/*
 * Lets each message kind accept or refuse a wrapped value by its run-time type, with null as the
 * refusal, and counts UTF-8 characters for the length checks.
 */
#include "framework/debug/panel/DebugPanelMessages.h"

namespace Korvane::DebugTools {

std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    // Continuation bytes have the form 10xxxxxx and are skipped: "é" is C3 A9, and only C3 counts,
    // giving 1.
    for (const char byte : text)
        if ((static_cast<unsigned char>(byte) & 0xC0u) != 0x80u) ++count;
    return count;
}

std::shared_ptr<DebugPanel::IMessage> DebugPanel::NullMessage::TryToEmitFor(const DebugValue& value) const {
    if (value.HasValue()) return nullptr;
    return std::make_shared<NullMessage>();
}

std::shared_ptr<DebugPanel::IMessage> DebugPanel::TextMessage::TryToEmitFor(const DebugValue& value) const {
    if (!value.HasValue() || value.Type() != typeid(std::string)) return nullptr;
    auto message = std::make_shared<TextMessage>();
    // The type check above ensures that the any holds a std::string, so this cast does not throw
    // bad_any_cast.
    message->Value = std::any_cast<const std::string&>(value.Object());
    return message;
}

std::shared_ptr<DebugPanel::IMessage> DebugPanel::ActionMessage::TryToEmitFor(const DebugValue& value) const {
    if (!value.HasValue() || value.Type() != typeid(DebugValue::Action)) return nullptr;
    auto message = std::make_shared<ActionMessage>();
    message->Value = std::any_cast<const DebugValue::Action&>(value.Object());
    return message;
}

std::shared_ptr<DebugPanel::IMessage> DebugPanel::OtherMessage::TryToEmitFor(const DebugValue& value) const {
    if (!value.HasValue()) return nullptr;
    auto message = std::make_shared<OtherMessage>();
    message->text = value.Text();
    message->type = value.Type();
    return message;
}

// Only text and type are kept, so an int entry goes from 5 to 7 in place, while a double is
// refused and leaves the message unchanged.
bool DebugPanel::OtherMessage::Update(const DebugValue& value) {
    if (!value.HasValue() || value.Type() != type) return false;
    text = value.Text();
    return true;
}

} // namespace Korvane::DebugTools
