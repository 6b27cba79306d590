#pragma once

#include <memory>
#include <string_view>

namespace Korvane::Analytics {

/// An analytics integration that receives events.
class IAnalyticSink {
public:
    virtual ~IAnalyticSink() = default;
    /// True when the integration takes every event, not only its own.
    virtual bool TracksAllEvents() const = 0;
    /// Takes an event without segments.
    virtual void Event(std::string_view name) = 0;
};

/// The analytics hub: forwards events to the active integrations while logging is on.
class Analytic {
public:
    /// Forwards the event to every integration that tracks all events; nothing fails for the caller.
    static void Event(std::string_view name);
    /// Adds an active integration.
    static void AddSink(std::shared_ptr<IAnalyticSink> sink);
    /// Removes an integration.
    static void RemoveSink(const std::shared_ptr<IAnalyticSink>& sink);
    /// Whether events are forwarded.
    static bool Logging();
    /// Switches forwarding on or off.
    static void Logging(bool enabled);
    /// Drops the integrations and switches logging back on (a fresh process, for tests).
    static void Reset();
};

} // namespace Korvane::Analytics
