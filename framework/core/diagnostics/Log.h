#pragma once

#include <exception>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace Korvane::KDebug {

/// A logged message; its head is the text shown for it.
class IMessage {
public:
    virtual ~IMessage() = default;
    /// The message text.
    virtual std::string head() const = 0;
};

/// A plain message with the text of the logged object.
class PlainMessage final : public IMessage {
public:
    explicit PlainMessage(std::string text) : text(std::move(text)) {}
    std::string head() const override { return text; }

private:
    std::string text;
};

/// An error message.
class ErrorMessage final : public IMessage {
public:
    explicit ErrorMessage(std::string text) : text(std::move(text)) {}
    std::string head() const override { return text; }

private:
    std::string text;
};

/// An exception message; its head is the exception's message.
class ExceptionMessage final : public IMessage {
public:
    explicit ExceptionMessage(std::exception_ptr exception);
    std::string head() const override { return text; }
    /// The logged exception.
    const std::exception_ptr& exception() const { return caught; }

private:
    std::exception_ptr caught;
    std::string text;
};

/// Receives the framework log's messages.
class ILogger {
public:
    virtual ~ILogger() = default;
    /// Takes one message.
    virtual void OnLogMessage(const IMessage& message) = 0;
};

/// The framework log: buffers messages until a logger is attached, replays the buffer once, then
/// hands every message straight to the loggers. Safe to call from any thread.
class Log {
public:
    /// Logs a plain message with the text of the value.
    template <class T> static void Plain(const T& value) {
        std::ostringstream text;
        text << value;
        PlainText(text.str());
    }
    /// Logs a plain message.
    static void PlainText(std::string text);
    /// Logs an error message.
    static void Error(std::string text);
    /// Logs an exception message.
    static void Exception(std::exception_ptr exception);
    /// Logs an exception message for a caught exception.
    static void Exception(const std::exception& exception);
    /// Attaches a logger; the buffered messages reach it with the next message logged.
    static void AddLogger(std::shared_ptr<ILogger> logger);
    /// Detaches a logger.
    static void RemoveLogger(const std::shared_ptr<ILogger>& logger);
    /// Number of messages still waiting in the buffer.
    static std::size_t BufferedCount();
    /// Drops loggers and buffer (a fresh process, for tests).
    static void Reset();

private:
    static void Deliver(std::unique_ptr<IMessage> message);
    static void Replay();
};

/// The logger that writes framework messages to the engine log by kind.
class EngineLogWriter final : public ILogger {
public:
    void OnLogMessage(const IMessage& message) override;
};

} // namespace Korvane::KDebug
