/*
 * Wraps each logged text or exception in a message object and sends it down one delivery path,
 * which buffers it or hands it to the loggers. Buffer, loggers and replay flag form one
 * process-wide state under a single lock. Attaching a logger replays nothing by itself; the next
 * message does, and follows the buffered ones.
 */
#include "framework/core/diagnostics/Log.h"

#include "engine/platform/Debug.h"
#include "framework/core/diagnostics/EngineLog.h"

#include <algorithm>
#include <iterator>
#include <mutex>
#include <stdexcept>

namespace Korvane::KDebug {
namespace {

struct LogState {
    // Recursive because loggers are called with the lock held and may log, attach or detach on the
    // same thread.
    std::recursive_mutex lock;
    std::vector<std::unique_ptr<IMessage>> messages;
    std::vector<std::shared_ptr<ILogger>> loggers;
    bool replaying = false;
};

LogState& State() {
    // Built on first use, so code that logs during static initialisation finds it ready.
    static LogState state;
    return state;
}

// Rethrowing is how the text behind the pointer is reached; a null pointer gives an empty text.
std::string DescribeException(const std::exception_ptr& exception) {
    try {
        if (exception) std::rethrow_exception(exception);
    } catch (const std::exception& caught) {
        return caught.what();
    } catch (...) {
        return "unknown exception";
    }
    return "";
}

} // namespace

ExceptionMessage::ExceptionMessage(std::exception_ptr exception)
    : caught(std::move(exception)), text(DescribeException(caught)) {}

void Log::PlainText(std::string text) { Deliver(std::make_unique<PlainMessage>(std::move(text))); }
void Log::Error(std::string text) { Deliver(std::make_unique<ErrorMessage>(std::move(text))); }
void Log::Exception(std::exception_ptr exception) { Deliver(std::make_unique<ExceptionMessage>(std::move(exception))); }
void Log::Exception(const std::exception& exception) {
    // Only the what() text is carried over; the stored exception is a runtime_error whatever the
    // caught type was.
    Deliver(std::make_unique<ExceptionMessage>(std::make_exception_ptr(std::runtime_error(exception.what()))));
}

void Log::AddLogger(std::shared_ptr<ILogger> logger) {
    LogState& state = State();
    std::lock_guard guard(state.lock);
    state.loggers.push_back(std::move(logger));
}

void Log::RemoveLogger(const std::shared_ptr<ILogger>& logger) {
    LogState& state = State();
    std::lock_guard guard(state.lock);
    // Removes every entry of this logger, so one attached twice is gone after a single call.
    std::erase(state.loggers, logger);
}

std::size_t Log::BufferedCount() {
    LogState& state = State();
    std::lock_guard guard(state.lock);
    return state.messages.size();
}

void Log::Reset() {
    LogState& state = State();
    std::lock_guard guard(state.lock);
    state.messages.clear();
    state.loggers.clear();
}

void Log::Deliver(std::unique_ptr<IMessage> message) {
    LogState& state = State();
    std::lock_guard guard(state.lock);
    // A logger that logs while the buffer is replayed joins the buffer, behind what is being replayed,
    // instead of starting a second replay of the same buffer.
    if (state.loggers.empty() || state.replaying) {
        state.messages.push_back(std::move(message));
        return;
    }
    // Loggers may attach or detach loggers while they are called: each round works on a copy.
    if (!state.messages.empty()) Replay();
    const auto loggers = state.loggers;
    for (const auto& logger : loggers) logger->OnLogMessage(*message);
}

void Log::Replay() {
    LogState& state = State();
    state.replaying = true;
    // Messages logged by loggers during a round land in the emptied buffer, so rounds repeat until
    // one adds nothing.
    while (!state.messages.empty()) {
        std::vector<std::unique_ptr<IMessage>> replayed = std::move(state.messages);
        state.messages.clear();
        try {
            const auto loggers = state.loggers;
            for (const auto& logger : loggers)
                for (const auto& buffered : replayed) logger->OnLogMessage(*buffered);
        } catch (...) {
            // A logger that throws during the replay leaves the whole buffer for the next attempt.
            std::move(state.messages.begin(), state.messages.end(), std::back_inserter(replayed));
            // Older messages stay in front: if A and B were being replayed and C arrived
            // meanwhile, the buffer becomes A, B, C.
            state.messages = std::move(replayed);
            state.replaying = false;
            throw;
        }
    }
    state.replaying = false;
}

void EngineLogWriter::OnLogMessage(const IMessage& message) { EngineLog::LogMessage(message); }

} // namespace Korvane::KDebug
