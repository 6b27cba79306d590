#pragma once

#include <atomic>

namespace Korvane::Utilities {

/// A sleeping, non-re-entrant lock shared across threads (job subscriber lists). A holder that
/// locks again waits for ever.
class CodeLocker {
public:
    /// Waits until the lock is free, then takes it; returns the locker so it can be disposed.
    CodeLocker& Lock();
    /// Takes the lock when it is free; says whether it did, never waits.
    bool TryLock();
    /// Frees the lock.
    void Unlock();
    /// Frees the lock.
    void Dispose() { Unlock(); }
    /// Whether the lock is held.
    bool Locked() const;
    /// Sets the held state directly.
    void Locked(bool value);

private:
    // One flag, taken by exchange: every job takes it twice a pass on the main thread, where a mutex
    // around a plain flag cost two system-lock round trips for nothing.
    std::atomic<bool> locked{false};
};

} // namespace Korvane::Utilities
