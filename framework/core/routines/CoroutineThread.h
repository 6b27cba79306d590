#pragma once

#include "framework/core/routines/CoroutineCore.h"

#include <deque>
#include <string>

namespace Korvane::Coroutines {

/// A queue of routines run strictly one after another; an enumerator that never ends, so its owner
/// stops the routine that runs it.
class CoroutineThread final : public IEnumerator {
public:
    /// A queue with a label.
    explicit CoroutineThread(std::string name = {}) : name(std::move(name)) {}
    /// Creates a routine for the logic (with Immediate it takes its first step now) and queues it.
    void AddInQueue(Enumerator logic, CoroutineOptions options = CoroutineOptions::Default);
    /// Routines waiting their turn, the current one not counted.
    std::size_t Count() const { return queue.size(); }
    /// Drops the current routine and the queue.
    void Clear();
    /// One step of the current routine; a finished one makes room for the next at the next step.
    bool MoveNext() override;

private:
    std::string name;
    std::deque<std::shared_ptr<CoroutineCore::Routine>> queue;
    std::shared_ptr<CoroutineCore::Routine> current;
};

} // namespace Korvane::Coroutines
