/*
 * Forwards named events to the added sinks through one process-wide state. A mutex guards that
 * state, but the sinks and start hooks are copied under it and called after it is released, so
 * they may call back into the hub without a deadlock. An exception from a sink or hook is logged
 * and the loop goes on.
 */
#include "framework/analytics/Analytic.h"

#include "engine/platform/Debug.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <vector>

namespace Korvane::Analytics {
namespace {

// Every access to the other fields holds the lock.
struct AnalyticState {
    std::mutex lock;
    std::vector<std::shared_ptr<IAnalyticSink>> sinks;
    bool logging = true;
    std::vector<std::function<void()>> startHooks;
    bool started = false;
};

AnalyticState& State() {
    // Built on first use, so static initialisers elsewhere can already add sinks or hooks.
    static AnalyticState state;
    return state;
}

// Null segments select the sink's bare overload; an empty vector still goes to the one with
// parameters.
void Forward(std::string_view name, const std::vector<Segment>* segments);

} // namespace

void Analytic::Event(std::string_view name) { Forward(name, nullptr); }

void Analytic::Event(std::string_view name, const std::vector<Segment>& segments) { Forward(name, &segments); }

std::vector<std::shared_ptr<IAnalyticSink>> Analytic::Sinks() {
    AnalyticState& state = State();
    std::lock_guard guard(state.lock);
    return state.sinks;
}

namespace {

void Forward(std::string_view name, const std::vector<Segment>* segments) {
    AnalyticState& state = State();
    std::vector<std::shared_ptr<IAnalyticSink>> sinks;
    {
        std::lock_guard guard(state.lock);
        // Logging is tested once per event. Switching it off does not stop an event that is
        // already being handed out.
        if (!state.logging) return;
        sinks = state.sinks;
    }
    for (const auto& sink : sinks) {
        try {
            if (!sink->IsActive() || !sink->TracksAllEvents()) continue;
            if (segments)
                sink->Event(name, *segments);
            else
                sink->Event(name);
        } catch (...) {
            Engine::Debug::LogException(std::current_exception());
        }
    }
}

} // namespace

void Analytic::AddSink(std::shared_ptr<IAnalyticSink> sink) {
    if (!sink) return;
    AnalyticState& state = State();
    std::lock_guard guard(state.lock);
    state.sinks.push_back(std::move(sink));
}

void Analytic::RemoveSink(const std::shared_ptr<IAnalyticSink>& sink) {
    AnalyticState& state = State();
    std::lock_guard guard(state.lock);
    // Erases every equal entry, so a sink added twice is gone after one call; an unknown sink
    // changes nothing.
    std::erase(state.sinks, sink);
}

bool Analytic::Logging() {
    AnalyticState& state = State();
    std::lock_guard guard(state.lock);
    return state.logging;
}

void Analytic::Logging(bool enabled) {
    AnalyticState& state = State();
    std::lock_guard guard(state.lock);
    state.logging = enabled;
}

void Analytic::Initialize() {
    std::vector<std::function<void()>> hooks;
    {
        AnalyticState& state = State();
        std::lock_guard guard(state.lock);
        if (state.started) return;
        // Set before the hooks run, so a hook or another thread that calls Initialize again
        // returns at once.
        state.started = true;
        hooks = state.startHooks;
    }
    for (const auto& hook : hooks) {
        try {
            hook();
        } catch (...) {
            Engine::Debug::LogException(std::current_exception());
        }
    }
}

// Hooks must be added before Initialize takes its copy; a later one is stored but not run by that
// launch.
void Analytic::AddStartHook(std::function<void()> hook) {
    if (!hook) return;
    AnalyticState& state = State();
    std::lock_guard guard(state.lock);
    state.startHooks.push_back(std::move(hook));
}

void Analytic::Reset() {
    AnalyticState& state = State();
    std::lock_guard guard(state.lock);
    state.sinks.clear();
    state.logging = true;
    state.startHooks.clear();
    // Lets Initialize run again, with whatever hooks are added after the reset.
    state.started = false;
}

} // namespace Korvane::Analytics
