#pragma once

#include "framework/core/diagnostics/Log.h"
#include "framework/core/routines/Enumerator.h"

#include <cstddef>
#include <memory>

namespace Korvane::KDebug {

/// A logger of the framework log that writes into the engine log on the main thread: messages from
/// other threads wait in a queue that a routine on the global core drains once a frame.
class EngineLog final : public ILogger {
public:
    /// Starts the draining routine on the global core (update loop, order 0; its first step runs at once).
    EngineLog();

    /// Writes the message at once on the main thread; queues a copy of it on any other thread.
    void OnLogMessage(const IMessage& message) override;
    /// Does nothing.
    void OnStart() {}
    /// Does nothing.
    void OnStop() {}
    /// The number of messages waiting for the main thread.
    std::size_t QueuedCount() const;

    /// Writes one message into the engine log by its kind: errors as errors, exceptions as exceptions,
    /// anything else as a plain message.
    static void LogMessage(const IMessage& message);

private:
    struct Queue;
    // The routine holds the queue, not the logger: a logger dropped by the framework log leaves a
    // routine that only finds an empty queue.
    static Enumerator Drain(std::shared_ptr<Queue> queue);

    std::shared_ptr<Queue> queue;
};

} // namespace Korvane::KDebug
