#pragma once

#include "engine/math/Color.h"
#include "engine/platform/Signal.h"
#include "framework/debug/panel/DebugValue.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Korvane::DebugTools {

/// The process-wide board of named, grouped debug entries that any code writes into with one call.
/// It always records; a panel view shows it only when one listens. Main thread only.
class DebugPanel {
public:
    class IMessage;
    class NullMessage;
    template <class T> class TypeBasedMessage;
    class TextMessage;
    class ActionMessage;
    class OtherMessage;

    /// One entry: the latest value logged under its name and group.
    class Entry {
    public:
        /// A new entry of the pair, without a message yet.
        Entry(std::string name, std::string group);

        /// The combined hash of a name and a group (the hash of the entry of that pair).
        static std::int32_t Hash(std::string_view name, std::string_view group);
        /// The entry's own hash code.
        std::int32_t GetHashCode() const { return hash; }
        /// The text the entry shows (empty before its first message).
        std::string Text() const;

        const std::string name;
        const std::string group;
        const std::int32_t hash;
        std::shared_ptr<IMessage> message;
    };

    /// Shows the value in the entry of (name, group); an empty group is "Untitled". An empty name
    /// throws the null-reference error "name" and changes nothing.
    template <class T> static void Log(std::string_view name, std::string_view group, T&& value) {
        LogValue(name, group, DebugValue::Of(std::forward<T>(value)));
    }
    /// Shows the value in the entry of that name in the group "Untitled".
    template <class T> static void Log(std::string_view name, T&& value) {
        LogValue(name, {}, DebugValue::Of(std::forward<T>(value)));
    }
    /// Shows an already wrapped value.
    static void LogValue(std::string_view name, std::string_view group, const DebugValue& value);

    /// True while at least one view listens.
    static bool IsActive();
    /// Registers a view (once).
    static void AddListener(const std::shared_ptr<const void>& listener);
    /// Unregisters a view.
    static void RemoveListener(const std::shared_ptr<const void>& listener);

    /// The entry of the pair, created and announced when new.
    static std::shared_ptr<Entry> GetEntry(std::string_view name, std::string_view group);
    /// The entry of the pair, or null; never creates one.
    static std::shared_ptr<Entry> Find(std::string_view name, std::string_view group);
    /// Forgets the entry of the pair.
    static void RemoveEntry(std::string_view name, std::string_view group);
    /// Forgets the group and all its entries.
    static void RemoveGroup(std::string_view group);
    /// Every entry, in creation order.
    static std::vector<std::shared_ptr<Entry>> GetEntries();
    /// The entries of a group, in creation order; a group never used gives none.
    static std::vector<std::shared_ptr<Entry>> GetEntries(std::string_view group);
    /// Forgets every entry and group.
    static void Clear();
    /// The message of the first kind that takes the value.
    static std::shared_ptr<IMessage> EmitMessage(const DebugValue& raw);
    /// The colour of a group's titles.
    static Engine::Color GroupToColor(std::string_view group);

    /// Raised at the end of every Log.
    static Engine::Signal<>& onLog();
    /// Raised when an entry is created, before it has a message.
    static Engine::Signal<const std::shared_ptr<Entry>&>& onNewEntry();
    /// Raised when an entry gets a new message object.
    static Engine::Signal<const std::shared_ptr<Entry>&>& onNewMessage();

    static constexpr Engine::Color errorColor{1.0f, 0.5f, 0.5f, 1.0f};
    static constexpr Engine::Color systemColor{0.5f, 1.0f, 0.5f, 1.0f};
    static constexpr Engine::Color warningColor{1.0f, 1.0f, 0.3f, 1.0f};
    static constexpr Engine::Color logColor{0.5f, 1.0f, 1.0f, 1.0f};
    static constexpr Engine::Color untitledColor{0.8f, 0.8f, 0.8f, 1.0f};
    static constexpr Engine::Color defaultColor{1.0f, 1.0f, 1.0f, 1.0f};
};

/// The value an entry shows; each kind takes some raw values and may absorb later ones in place.
class DebugPanel::IMessage {
public:
    virtual ~IMessage() = default;
    /// Order in which kinds are offered a raw value, lowest first.
    virtual std::int32_t CastPriority() const = 0;
    /// A new message of this kind holding the value, or null when this kind does not take it.
    virtual std::shared_ptr<IMessage> TryToEmitFor(const DebugValue& value) const = 0;
    /// True when this message absorbed the new value; false when a new message must be made.
    virtual bool Update(const DebugValue& value) = 0;
    /// True when the entry offers a more button that opens the message full screen.
    virtual bool IsExtendable() const = 0;
    /// The text the message shows.
    virtual std::string ToString() const = 0;
};

} // namespace Korvane::DebugTools
