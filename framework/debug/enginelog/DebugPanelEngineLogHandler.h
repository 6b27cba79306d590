#pragma once

#include "engine/platform/Debug.h"
#include "framework/debug/panel/DebugPanel.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Korvane::DebugTools {

/// Mirrors the engine log into the debug panel: one entry per distinct message, stack trace and type,
/// grouped by type. The records are capped, oldest first, so a stream of distinct messages keeps its
/// memory flat; secret texts are hidden before a record is made.
class DebugPanelEngineLogHandler {
public:
    /// The kinds of records, numbered as the log's consumers key them. The engine's log writes no
    /// assertions of its own; Assert is kept for callers that mirror them.
    enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };
    /// The record kind of an engine-log message kind.
    static LogType KindOf(Engine::LogType type);

    /// The most records kept.
    static constexpr std::size_t maxRecords = 1000;
    /// The most characters of message and stack-trace text kept over all records.
    static constexpr std::size_t maxText = 64 * 1024;

    /// One distinct engine-log message.
    class EngineLogMessage {
    public:
        EngineLogMessage(std::string message, std::string stackTrace, LogType logType, std::string key);

        /// The combined hash of a message, its stack trace and its type.
        static std::int32_t Hash(std::string_view message, std::string_view stackTrace, LogType logType);
        /// The record's own hash code.
        std::int32_t GetHashCode() const { return hashCode; }
        /// The name of the record's panel entry: "~Type (hash)".
        const std::string& key() const { return entryName; }
        /// The characters of the message and the stack trace together.
        std::int32_t Length() const;

        const std::int32_t hashCode;
        const std::string message;
        const std::string stackTrace;
        const LogType logType;

    private:
        const std::string entryName;
    };

    /// The panel message of a record; it keeps absorbing the very same record.
    class Message final : public DebugPanel::IMessage {
    public:
        std::int32_t CastPriority() const override { return 1; }
        std::shared_ptr<DebugPanel::IMessage> TryToEmitFor(const DebugValue& value) const override;
        bool Update(const DebugValue& value) override;
        bool IsExtendable() const override { return value && value->Length() > 20; }
        std::string ToString() const override { return value ? value->message : std::string(); }

        std::shared_ptr<const EngineLogMessage> value;
    };

    /// Subscribes the mirror to the engine log; later calls do nothing.
    static void Initialize();
    /// Mirrors one engine-log message. Messages from another thread wait for the next frame's
    /// early update on the main thread, since the panel is not shared between threads.
    static void OnLogMessage(std::string_view message, std::string_view stackTrace, LogType logType);
    /// The record of the triple, created and stored on first sight (texts as given, secrets hidden).
    static std::shared_ptr<const EngineLogMessage> GetMessage(std::string_view message, std::string_view stackTrace,
                                                              LogType logType);
    /// The panel group of a log type.
    static std::string_view GroupOf(LogType logType);
    /// The name of a log type ("Error", "Assert", "Warning", "Log", "Exception").
    static std::string_view TypeName(LogType logType);
    /// The number of records kept.
    static std::size_t RecordCount();
    /// The characters of text the records keep.
    static std::size_t TextLength();
    /// Writes the messages that other threads handed over (the main thread's early update does this).
    static void Drain();
    /// Forgets every record and its panel entry (a fresh process, for tests).
    static void Clear();
};

} // namespace Korvane::DebugTools
