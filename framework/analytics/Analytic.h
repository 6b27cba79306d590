#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Korvane::Analytics {

/// One named parameter of an event, sent as its text.
struct Segment {
    std::string ID;
    std::string value;

    /// A segment with the value's text form.
    static Segment New(std::string id, std::string value) { return {std::move(id), std::move(value)}; }
    /// A segment with the number's decimal form.
    static Segment New(std::string id, long long value) { return {std::move(id), std::to_string(value)}; }
    bool operator==(const Segment&) const = default;
};

/// An analytics integration that receives events.
class IAnalyticSink {
public:
    virtual ~IAnalyticSink() = default;
    /// True when the integration takes every event, not only its own.
    virtual bool TracksAllEvents() const = 0;
    /// Takes an event without segments.
    virtual void Event(std::string_view name) = 0;
    /// Takes an event with its segments; an integration that knows none drops them.
    virtual void Event(std::string_view name, const std::vector<Segment>& segments) {
        (void)segments;
        Event(name);
    }
};

/// The analytics hub: forwards events to the active integrations while logging is on.
class Analytic {
public:
    /// Forwards the event to every integration that tracks all events; nothing fails for the caller.
    static void Event(std::string_view name);
    /// The same with named parameters.
    static void Event(std::string_view name, const std::vector<Segment>& segments);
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
