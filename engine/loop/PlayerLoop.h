#pragma once

#include <cstdint>
#include <functional>

namespace Engine {

/// The phases of one frame, in the order they run.
enum class PlayerLoopPhase {
    EarlyUpdate,    ///< once per frame, first: input and window events
    FixedUpdate,    ///< zero or more times per frame, once per fixed step of scaled time
    Update,         ///< once per frame
    LateUpdate,     ///< once per frame, after every update
    PostLateUpdate, ///< once per frame, after every late update
    EndOfFrame      ///< once per frame, last: deferred destruction and frame bookkeeping
};

/// The per-frame driver: advances the clocks, then runs the callbacks of each phase in order.
class PlayerLoop {
public:
    using Callback = std::function<void()>;
    using Token = std::uint64_t;

    /// Appends a callback to a phase; it runs in every later frame until removed.
    static Token Add(PlayerLoopPhase phase, Callback callback);
    /// Removes a callback; removing inside a frame takes effect at once.
    static void Remove(Token token);
    /// Adds an engine system to a phase: systems run before the phase's callbacks, in the order
    /// added, and survive Reset (the scene, input and physics hook in this way).
    static Token AddSystem(PlayerLoopPhase phase, Callback callback);
    /// Runs one frame of the given unscaled length in seconds.
    static void RunFrame(float unscaledDelta);
    /// Runs one phase's callbacks alone (the fixed-update phase of manual physics stepping).
    static void RunPhase(PlayerLoopPhase phase);
    /// Drops every callback (not the engine systems) and resets the clocks (a fresh run, for tests).
    static void Reset();
};

} // namespace Engine
