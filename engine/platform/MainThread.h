#pragma once

namespace Engine {

/// The record of which thread is the main thread; engine objects and routine cores live there.
class MainThread {
public:
    /// Records the calling thread as the main thread.
    static void Record();
    /// True when called on the recorded thread; false before one is recorded.
    static bool IsCurrent();
    /// Whether a main thread has been recorded.
    static bool IsRecorded();
};

} // namespace Engine
