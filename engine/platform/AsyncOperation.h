#pragma once

#include <atomic>

namespace Engine {

/// A piece of engine work that finishes on its own (a load, a web request). Routines yield it and
/// resume once it is done; the producer marks it done, possibly from another thread.
class AsyncOperation {
public:
    AsyncOperation() = default;
    virtual ~AsyncOperation() = default;
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;

    /// True once the operation has finished.
    virtual bool isDone() const { return done.load(std::memory_order_acquire); }
    /// Marks the operation finished.
    void MarkDone() { done.store(true, std::memory_order_release); }

private:
    std::atomic<bool> done{false};
};

} // namespace Engine
