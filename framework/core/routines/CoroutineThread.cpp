/*
 * Steps one routine at a time, taking the queue's front when none is current.
 */
#include "framework/core/routines/CoroutineThread.h"

namespace Korvane::Coroutines {

void CoroutineThread::AddInQueue(Enumerator logic, CoroutineOptions options) {
    queue.push_back(CoroutineCore::Routine::Create(std::move(logic), options, CoroutineCore::Loop::Update, 0));
}

void CoroutineThread::Clear() {
    current.reset();
    queue.clear();
}

bool CoroutineThread::MoveNext() {
    if (!current) {
        if (queue.empty()) return true;
        current = queue.front();
        queue.pop_front();
    }
    // This share keeps the routine alive if its own step calls Clear; the comparison below then
    // leaves current as that step left it.
    const std::shared_ptr<CoroutineCore::Routine> running = current;
    running->Update();
    if (running->IsComplete() && current == running) current.reset();
    return true;
}

} // namespace Korvane::Coroutines
