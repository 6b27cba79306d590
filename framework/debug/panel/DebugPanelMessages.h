#pragma once

#include "framework/debug/panel/DebugPanel.h"

#include <cstddef>
#include <limits>
#include <string_view>

namespace Korvane::DebugTools {

/// The number of characters of a UTF-8 text (a more button counts characters, not bytes).
std::size_t CharacterCount(std::string_view text);

/// An absent value, shown as "null".
class DebugPanel::NullMessage final : public DebugPanel::IMessage {
public:
    std::int32_t CastPriority() const override { return 0; }
    std::shared_ptr<IMessage> TryToEmitFor(const DebugValue& value) const override;
    bool Update(const DebugValue& value) override { return !value.HasValue(); }
    bool IsExtendable() const override { return false; }
    std::string ToString() const override { return "null"; }
};

/// The base of the kinds that hold a value of one exact type and absorb any later value of it.
template <class T> class DebugPanel::TypeBasedMessage : public DebugPanel::IMessage {
public:
    std::int32_t CastPriority() const override { return 1; }
    bool Update(const DebugValue& value) override {
        if (!value.HasValue() || value.Type() != typeid(T)) return false;
        Value = std::any_cast<const T&>(value.Object());
        return true;
    }

    T Value{};
};

/// A text.
class DebugPanel::TextMessage final : public DebugPanel::TypeBasedMessage<std::string> {
public:
    std::shared_ptr<IMessage> TryToEmitFor(const DebugValue& value) const override;
    bool IsExtendable() const override { return CharacterCount(Value) > 20; }
    std::string ToString() const override { return Value; }
};

/// A button that runs the action.
class DebugPanel::ActionMessage final : public DebugPanel::TypeBasedMessage<DebugValue::Action> {
public:
    std::shared_ptr<IMessage> TryToEmitFor(const DebugValue& value) const override;
    bool IsExtendable() const override { return false; }
    std::string ToString() const override { return {}; }
};

/// Any other value, shown by its text form; a value of another run-time type makes a new message.
class DebugPanel::OtherMessage final : public DebugPanel::IMessage {
public:
    std::int32_t CastPriority() const override { return std::numeric_limits<std::int32_t>::max(); }
    std::shared_ptr<IMessage> TryToEmitFor(const DebugValue& value) const override;
    bool Update(const DebugValue& value) override;
    bool IsExtendable() const override { return CharacterCount(text) > 20; }
    std::string ToString() const override { return text; }

    std::string text;
    std::type_index type = typeid(void);
};

} // namespace Korvane::DebugTools
