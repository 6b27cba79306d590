/*
 * Sends each log message to standard error, unless the echo is off, and then to the registered
 * listeners. The public log calls differ only in the kind and text they hand to Write, which works
 * from one shared state. LogCapture builds on the same registration: it adds a listener when
 * constructed, stores what that receives under its own lock, and removes it when destroyed.
 */
#include "engine/platform/Debug.h"

#include <atomic>
#include <iostream>
#include <utility>

namespace Engine {
namespace {

struct LogState {
    std::mutex lock;
    std::vector<std::pair<Debug::Token, Debug::Listener>> listeners;
    Debug::Token nextToken = 1;
    std::atomic<bool> echo{true};
};

// Built at the first call, so code that logs while other static objects are still being
// constructed finds it ready.
LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogType type) {
    switch (type) {
    case LogType::Warning:
        return "Warning: ";
    case LogType::Error:
        return "Error: ";
    case LogType::Exception:
        return "Exception: ";
    case LogType::Log:
        break;
    }
    return "";
}

} // namespace

void Debug::Log(std::string_view message) { Write(LogType::Log, message); }
void Debug::LogWarning(std::string_view message) { Write(LogType::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogType::Error, message); }
void Debug::LogException(const std::exception& exception) { Write(LogType::Exception, exception.what()); }

// A std::exception_ptr can't be inspected directly, so it is rethrown to learn its type. A null
// pointer writes nothing.
void Debug::LogException(const std::exception_ptr& exception) {
    try {
        if (exception) std::rethrow_exception(exception);
    } catch (const std::exception& caught) {
        LogException(caught);
    } catch (...) {
        Write(LogType::Exception, "unknown exception");
    }
}

Debug::Token Debug::AddListener(Listener listener) {
    LogState& state = State();
    std::lock_guard guard(state.lock);
    // Tokens count up from 1 and aren't reused, so an old token can't remove a newer listener.
    const Token token = state.nextToken++;
    state.listeners.emplace_back(token, std::move(listener));
    return token;
}

void Debug::RemoveListener(Token token) {
    LogState& state = State();
    std::lock_guard guard(state.lock);
    std::erase_if(state.listeners, [token](const auto& entry) { return entry.first == token; });
}

void Debug::SetEchoToStandardError(bool echo) { State().echo = echo; }

void Debug::Write(LogType type, std::string_view message) {
    LogState& state = State();
    // The listeners are copied out under the lock and called after its release, because the mutex
    // isn't recursive: a listener that logs, adds or removes would otherwise deadlock.
    std::vector<Listener> listeners;
    {
        std::lock_guard guard(state.lock);
        for (const auto& entry : state.listeners) listeners.push_back(entry.second);
    }
    const std::string text(message);
    if (state.echo) std::cerr << Prefix(type) << text << '\n';
    for (const Listener& listener : listeners) listener(type, text);
}

LogCapture::LogCapture() {
    // The listener holds this object's address, so the capture must stay where it was built.
    token = Debug::AddListener([this](LogType type, const std::string& message) {
        std::lock_guard guard(lock);
        messages.push_back({type, message});
    });
}

LogCapture::~LogCapture() { Debug::RemoveListener(token); }

std::vector<CapturedLog> LogCapture::Messages() const {
    std::lock_guard guard(lock);
    return messages;
}

std::vector<std::string> LogCapture::Of(LogType type) const {
    std::lock_guard guard(lock);
    std::vector<std::string> found;
    for (const CapturedLog& entry : messages)
        if (entry.type == type) found.push_back(entry.message);
    return found;
}

bool LogCapture::Contains(LogType type, std::string_view text) const {
    std::lock_guard guard(lock);
    for (const CapturedLog& entry : messages)
        if (entry.type == type && entry.message.find(text) != std::string::npos) return true;
    return false;
}

void LogCapture::Clear() {
    std::lock_guard guard(lock);
    messages.clear();
}

} // namespace Engine
