#include "framework/core/diagnostics/Log.h"

#include "engine/platform/Debug.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>

namespace Korvane::KDebug {
namespace {

struct LogState {
    std::recursive_mutex lock;
    std::vector<std::unique_ptr<IMessage>> messages;
    std::vector<std::shared_ptr<ILogger>> loggers;
};

LogState& State() {
    static LogState state;
    return state;
}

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
    if (state.loggers.empty()) {
        state.messages.push_back(std::move(message));
        return;
    }
    // The replay happens once: the buffer is emptied only after every logger took it, so a logger
    // that throws during the replay leaves the buffer for the next attempt.
    if (!state.messages.empty()) {
        for (const auto& logger : state.loggers)
            for (const auto& buffered : state.messages) logger->OnLogMessage(*buffered);
        state.messages.clear();
    }
    for (const auto& logger : state.loggers) logger->OnLogMessage(*message);
}

void EngineLogWriter::OnLogMessage(const IMessage& message) {
    if (dynamic_cast<const ErrorMessage*>(&message))
        Engine::Debug::LogError(message.head());
    else if (const auto* exceptionMessage = dynamic_cast<const ExceptionMessage*>(&message))
        Engine::Debug::LogException(exceptionMessage->exception());
    else
        Engine::Debug::Log(message.head());
}

} // namespace Korvane::KDebug
