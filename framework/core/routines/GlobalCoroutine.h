#pragma once

#include "framework/core/routines/CoroutineCore.h"

#include <memory>

namespace Korvane::Coroutines {

/// The application's main loop: the global routine core, stepped by the engine's update,
/// post-late-update and fixed-update phases.
class GlobalCoroutine {
public:
    /// The singleton; every access on the main thread makes sure the frame callbacks are installed.
    static GlobalCoroutine& Instance();
    /// The global core.
    static CoroutineCore& GetCore();
    /// The global core.
    CoroutineCore& core() { return *globalCore; }
    /// Whether the frame callbacks are installed.
    bool IsInitialized() const;
    /// Starts a routine on the global core.
    static std::shared_ptr<CoroutineCore::Routine> Run(Enumerator logic,
                                                       CoroutineOptions options = CoroutineOptions::Default,
                                                       CoroutineCore::Loop loop = CoroutineCore::Loop::Update,
                                                       std::int32_t order = 0);
    /// Stops a routine on the global core.
    static void Stop(const Enumerator& logic);
    /// Runs the enumerators one after another on the global core.
    static std::shared_ptr<CoroutineCore::Routine> RunConsistently(std::vector<Enumerator> logics);
    /// Runs the enumerators side by side on the global core.
    static std::shared_ptr<CoroutineCore::Routine> RunParallel(std::vector<Enumerator> logics);
    /// Clears the core and removes the frame callbacks (a fresh process, for tests).
    static void Reset();

private:
    GlobalCoroutine();
    static GlobalCoroutine& Singleton();
    void Initialize();

    std::shared_ptr<CoroutineCore> globalCore;
    struct Callbacks;
    std::shared_ptr<Callbacks> callbacks;
};

} // namespace Korvane::Coroutines
