/*
 * Passes log messages to the engine's debug log, directly on the main thread and through a
 * mutex-guarded queue from other threads. The constructor starts the Drain coroutine, which shares
 * the queue with the logger and empties it. Queued messages keep their order, but one logged on
 * the main thread can overtake those still waiting.
 */
#include "framework/core/diagnostics/EngineLog.h"

#include "engine/platform/Debug.h"
#include "framework/core/launch/Utils.h"
#include "framework/core/routines/GlobalCoroutine.h"

#include <deque>
#include <mutex>

namespace Korvane::KDebug {

struct EngineLog::Queue {
    mutable std::mutex lock;
    std::deque<std::unique_ptr<IMessage>> messages;

    // The lock covers only the removal, so other threads can queue while the message is being
    // written.
    std::unique_ptr<IMessage> Take() {
        std::lock_guard guard(lock);
        if (messages.empty()) return nullptr;
        auto message = std::move(messages.front());
        messages.pop_front();
        return message;
    }
};

namespace {

// The framework log keeps its message only for the length of the call, so a queued message is a copy.
std::unique_ptr<IMessage> CopyOf(const IMessage& message) {
    if (dynamic_cast<const ErrorMessage*>(&message)) return std::make_unique<ErrorMessage>(message.head());
    if (const auto* exception = dynamic_cast<const ExceptionMessage*>(&message))
        return std::make_unique<ExceptionMessage>(exception->exception());
    // Any other kind is reduced to its head, the only part LogMessage writes for it.
    return std::make_unique<PlainMessage>(message.head());
}

} // namespace

Enumerator EngineLog::Drain(std::shared_ptr<Queue> queue) {
    while (true) {
        while (auto message = queue->Take()) LogMessage(*message);
        // Reached once Take returns null, so three waiting messages are all written in one step.
        co_yield nullptr;
    }
}

EngineLog::EngineLog() : queue(std::make_shared<Queue>()) {
    Coroutines::GlobalCoroutine::Run(Drain(queue), Coroutines::CoroutineOptions::Default,
                                     Coroutines::CoroutineCore::Loop::Update, 0);
}

void EngineLog::OnLogMessage(const IMessage& message) {
    if (Utilities::Utils::IsMainThread()) {
        LogMessage(message);
        return;
    }
    // Copied before locking, so the allocation holds up no other thread.
    auto copy = CopyOf(message);
    std::lock_guard guard(queue->lock);
    queue->messages.push_back(std::move(copy));
}

// A message already taken but still being written is not counted.
std::size_t EngineLog::QueuedCount() const {
    std::lock_guard guard(queue->lock);
    return queue->messages.size();
}

void EngineLog::LogMessage(const IMessage& message) {
    if (dynamic_cast<const ErrorMessage*>(&message))
        Engine::Debug::LogError(message.head());
    else if (const auto* exceptionMessage = dynamic_cast<const ExceptionMessage*>(&message))
        Engine::Debug::LogException(exceptionMessage->exception());
    else
        Engine::Debug::Log(message.head());
}

} // namespace Korvane::KDebug
