#pragma once

#include "framework/analytics/Segment.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Korvane::Analytics {

/// An analytics integration that receives events.
class IAnalyticSink {
public:
    virtual ~IAnalyticSink() = default;
    /// True when the integration takes every event, not only its own.
    virtual bool TracksAllEvents() const = 0;
    /// Takes an event without segments.
    virtual void Event(std::string_view name) = 0;
    /// Takes an event with its parameters; a sink that has no use for them gets the bare event.
    virtual void Event(std::string_view name, const std::vector<Segment>& segments) {
        (void)segments;
        Event(name);
    }
    /// False while the integration is switched off: it keeps its place but gets nothing.
    virtual bool IsActive() const { return true; }
};

/// The analytics hub: forwards events to the active integrations while logging is on.
class Analytic {
public:
    /// Forwards the event to every integration that tracks all events; nothing fails for the caller.
    static void Event(std::string_view name);
    /// Forwards the event with its parameters, in the same way.
    static void Event(std::string_view name, const std::vector<Segment>& segments);
    /// The first added, active integration of class AI, or none; for its own operations.
    template <class AI> static std::shared_ptr<AI> Event() {
        for (const auto& sink : Sinks())
            if (auto typed = std::dynamic_pointer_cast<AI>(sink); typed && typed->IsActive()) return typed;
        return nullptr;
    }
    /// The integrations, in the order they were added.
    static std::vector<std::shared_ptr<IAnalyticSink>> Sinks();
    /// Adds an active integration.
    static void AddSink(std::shared_ptr<IAnalyticSink> sink);
    /// Removes an integration.
    static void RemoveSink(const std::shared_ptr<IAnalyticSink>& sink);
    /// Whether events are forwarded.
    static bool Logging();
    /// Switches forwarding on or off.
    static void Logging(bool enabled);
    /// The launch step (order 0): runs the start hooks once per process.
    static void Initialize();
    /// Adds work for the launch step; the page views join this way, as pages sit above the hub.
    static void AddStartHook(std::function<void()> hook);
    /// Drops the integrations and switches logging back on (a fresh process, for tests).
    static void Reset();
};

} // namespace Korvane::Analytics
