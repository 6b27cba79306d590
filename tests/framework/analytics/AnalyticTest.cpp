/*
 * Checks which registered sinks hear an analytics event, with a recording sink in place of a real
 * integration. Sinks and the logging switch are shared static state of Analytic, so each test
 * calls Reset before and after its work.
 */
#include "framework/analytics/Analytic.h"
#include "engine/platform/Debug.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Korvane::Analytics::Analytic;

// Stores the names it receives, or throws before storing anything. Its two flags choose whether it
// asks for all events and whether it fails.
class RecordingSink : public Korvane::Analytics::IAnalyticSink {
public:
    RecordingSink(bool all, bool throws) : all(all), throws(throws) {}
    bool TracksAllEvents() const override { return all; }
    void Event(std::string_view name) override {
        if (throws) throw std::runtime_error("sink failed");
        events.emplace_back(name);
    }
    std::vector<std::string> events;

private:
    bool all;
    bool throws;
};

TEST(AnalyticTest, EventsReachTheSinksThatTrackAllEventsWhileLoggingIsOnAndNeverFailTheCaller) {
    Analytic::Reset();
    Engine::Debug::SetEchoToStandardError(false);
    auto failing = std::make_shared<RecordingSink>(true, true);
    auto all = std::make_shared<RecordingSink>(true, false);
    auto own = std::make_shared<RecordingSink>(false, false);
    // The failing sink is added first, so the test also shows that its exception does not keep the
    // event from the sinks after it.
    Analytic::AddSink(failing);
    Analytic::AddSink(all);
    Analytic::AddSink(own);

    EXPECT_NO_THROW(Analytic::Event("ButtonPress_Play"));
    Analytic::Logging(false);
    Analytic::Event("ButtonPress_Quit");
    Engine::Debug::SetEchoToStandardError(true);

    EXPECT_EQ(all->events, (std::vector<std::string>{"ButtonPress_Play"}));
    EXPECT_TRUE(own->events.empty());
    Analytic::Reset();
}

// An integration that knows no segments still hears the event.
TEST(AnalyticTest, ASinkWithoutSegmentsTakesTheEventWithoutThem) {
    Analytic::Reset();
    auto plain = std::make_shared<RecordingSink>(true, false);
    Analytic::AddSink(plain);
    // The sink overrides only the Event that takes a name, so an event with segments has to reach
    // it through that one, and just once.
    Analytic::Event("tutorial_complete", {Korvane::Analytics::Segment::New("Level", 3LL)});
    EXPECT_EQ(plain->events, (std::vector<std::string>{"tutorial_complete"}));
    Analytic::Reset();
}

} // namespace
