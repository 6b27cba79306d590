#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Kinds of engine-log messages.
enum class LogType { Log, Warning, Error, Exception };

/// The engine log: every message goes to the listeners and, unless switched off, to standard error.
class Debug {
public:
    using Listener = std::function<void(LogType, const std::string&)>;
    using Token = std::uint64_t;

    /// Writes an information message.
    static void Log(std::string_view message);
    /// Writes a warning.
    static void LogWarning(std::string_view message);
    /// Writes an error.
    static void LogError(std::string_view message);
    /// Writes an exception with its message.
    static void LogException(const std::exception& exception);
    /// Writes an exception caught as std::exception_ptr (unknown kinds included).
    static void LogException(const std::exception_ptr& exception);
    /// Adds a listener that sees every later message; returns its removal token.
    static Token AddListener(Listener listener);
    /// Removes a listener; an unknown token does nothing.
    static void RemoveListener(Token token);
    /// Switches the copy of every message to standard error on or off.
    static void SetEchoToStandardError(bool echo);

private:
    static void Write(LogType type, std::string_view message);
};

/// One message seen by a LogCapture.
struct CapturedLog {
    LogType type;
    std::string message;
};

/// Collects engine-log messages while it lives (for tests and the launch report).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// Every message seen so far, in order.
    std::vector<CapturedLog> Messages() const;
    /// The messages of one kind.
    std::vector<std::string> Of(LogType type) const;
    /// True when some message of that kind contains the text.
    bool Contains(LogType type, std::string_view text) const;
    /// Forgets the messages seen so far.
    void Clear();

private:
    mutable std::mutex lock;
    std::vector<CapturedLog> messages;
    Debug::Token token;
};

} // namespace Engine
