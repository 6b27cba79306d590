/*
 * Drives the analytics hub from catalogue text to output: a test installs a catalogue, starts the
 * integrations, sends events through the static hub and reads what arrived in the captured log, a
 * local event file or the debug record. The order counts, because an event sent before the start
 * reaches no sink. Hub, storage and debug panel are reached through static calls, so a test sets
 * the state it depends on before it starts anything. The write-limit test also replaces the wall
 * clock, so the one-second limit is measured in simulated time.
 */
#include "framework/ui/pages/Page.h"
#include "services/analytics/AnalyticsLog.h"
#include "services/analytics/DebugAnalyticsIntegration.h"
#include "services/analytics/FirebaseIntegration.h"
#include "services/analytics/FlurryIntegration.h"
#include "services/analytics/PageViews.h"

#include "engine/analytics/AnalyticsSdk.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/platform/WallClock.h"
#include "framework/debug/panel/DebugPanel.h"
#include "framework/serialization/text/Serializator.h"

#include "tests/services/ServicesFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using Korvane::Analytics::Analytic;
using Korvane::Analytics::AnalyticsLog;
using Korvane::Analytics::DebugAnalyticsIntegration;
using Korvane::Analytics::Segment;
using Korvane::Integrations::Integration;

// Binary mode keeps tabs and line ends as they are on disk, so exact comparisons hold. A file that
// cannot be opened gives empty text, just like an empty file, so a test that must tell the two
// apart asks for existence separately.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class AnalyticIntegrationTest : public ServicesTesting::ServicesFixture {
protected:
    void TearDown() override {
        // The panel is static, and entries such as the debug integration's "Clear" would otherwise
        // still be there for the next test.
        Korvane::DebugTools::DebugPanel::Clear();
        ServicesFixture::TearDown();
    }
    // Searching backwards from position 0 can match at the start alone, so a message that merely
    // contains "event: " further on is not counted. An event with segments stays one element, line
    // breaks included.
    std::vector<std::string> EventLines() const {
        std::vector<std::string> lines;
        for (const auto& message : log.Messages())
            if (message.message.rfind("event: ", 0) == 0) lines.push_back(message.message);
        return lines;
    }
};

TEST_F(AnalyticIntegrationTest, OnlyStartedActiveTrackAllIntegrationsGetEvents) {
    // The three logs differ in one setting each: index 0 has the defaults, index 1 is inactive,
    // index 2 has trackAll off. The checks below rely on this order.
    UseCatalogue("{\"type\":\"Korvane.Analytics.AnalyticsLog\"},"
                 "{\"type\":\"Korvane.Analytics.AnalyticsLog\",\"active\":\"0\"},"
                 "{\"type\":\"Korvane.Analytics.AnalyticsLog\",\"trackAll\":\"0\"},"
                 "{\"type\":\"Korvane.Analytics.FlurryIntegration\",\"androidKey\":\"k\",\"iOSKey\":\"k\"}");
    Analytic::Event("early");
    EXPECT_TRUE(EventLines().empty()) << "before the start at -900 nobody listens";

    Integration::InitializeOnLoad();
    EXPECT_EQ(Analytic::Sinks().size(), 2u) << "the active log and the one without trackAll join; Flurry never starts";
    Analytic::Event("PageView_Lobby");
    // Two sinks have joined, yet there is one line: the log with trackAll off is passed over by a
    // plain event.
    EXPECT_EQ(EventLines(), (std::vector<std::string>{"event: PageView_Lobby"}));
    EXPECT_EQ(Integration::Get<Korvane::Analytics::FlurryIntegration>(), nullptr);

    // Storage hands out inactive items too, in catalogue order, so the list has all three logs and
    // index 2 is the one without trackAll.
    auto catalogue = Integration::storage().Items<AnalyticsLog>();
    catalogue[0]->active = false;
    Analytic::Event("after");
    EXPECT_EQ(EventLines().size(), 1u) << "switched off, it keeps its place but gets nothing";
    // Index 0 was just switched off and index 1 was never on, which leaves index 2. A lookup by
    // class does not ask for trackAll.
    EXPECT_EQ(Analytic::Event<AnalyticsLog>(), catalogue[2]) << "the hub's lookup skips the inactive one";
}

TEST_F(AnalyticIntegrationTest, TheLogWritesOneTextWithALinePerSegment) {
    UseCatalogue("{\"type\":\"Korvane.Analytics.AnalyticsLog\"}");
    Integration::InitializeOnLoad();
    // Segments take text or numbers; 17 comes out as "17", and the lines follow the order of the
    // list.
    Analytic::Event("clear_reward", {Segment::New("Reward", "chest_2"), Segment::New("Level", 17)});
    EXPECT_EQ(EventLines(), (std::vector<std::string>{"event: clear_reward\nReward: chest_2\nLevel: 17"}));

    Analytic::Logging(false);
    Analytic::Event("muted");
    EXPECT_EQ(EventLines().size(), 1u);
}

TEST_F(AnalyticIntegrationTest, FirebaseSendsItsEventsToTheLocalFileAndSwitchesCrashReportsOn) {
    // Starting from off proves that the later "on" comes from the start and not from an earlier
    // setting.
    Engine::AnalyticsSdk::SetCrashCollection(false);
    UseCatalogue("{\"type\":\"Korvane.Analytics.FirebaseIntegration\"}");
    Integration::InitializeOnLoad();
    EXPECT_TRUE(Engine::AnalyticsSdk::CrashCollection());
    Analytic::Event(Engine::AnalyticsSdk::levelStart, {Segment::New("Level", 3)});
    Analytic::Event("daily_reward");
    // A line is the event name, then a tab and ID=value for its segment; an event without segments
    // has no tab, as "daily_reward" shows.
    EXPECT_EQ(ReadFile(Engine::AnalyticsSdk::EventFile()), "level_start\tLevel=3\ndaily_reward\n");
    // The switch is static, so it is put back for the tests that follow.
    Engine::AnalyticsSdk::SetCrashCollection(false);
}

TEST_F(AnalyticIntegrationTest, FlurryWithoutAKeySwitchesItselfOff) {
    Korvane::Analytics::FlurryIntegration flurry;
    auto owned = std::make_shared<Korvane::Analytics::FlurryIntegration>();
    // Started directly, without a catalogue, so the switch-off seen here is the integration's own
    // doing and not the registry's.
    owned->Initialize();
    EXPECT_FALSE(owned->active) << "a desktop player has no key";
    // Nothing is asserted here: the call just has to return without throwing.
    owned->Event("ignored");
    const std::string text = Korvane::Serialization::Serializator::ToTextData(
        std::static_pointer_cast<Korvane::Serialization::ISerializable>(owned));
    // Positions in the text stand for the order in which keys are written, so these two checks pin
    // the key order of the saved form.
    EXPECT_LT(text.find("\"trackAll\""), text.find("\"active\""));
    EXPECT_LT(text.find("\"androidKey\""), text.find("\"iOSKey\""));
}

TEST_F(AnalyticIntegrationTest, DebugAnalyticsStaysOffOutsideTheEditor) {
    UseCatalogue("{\"type\":\"Korvane.Analytics.DebugAnalyticsIntegration\"}");
    Integration::InitializeOnLoad();
    Analytic::Event("lost");
    // Taken from storage because a lookup with Get would skip an inactive integration.
    const auto debug = Integration::storage().Items<DebugAnalyticsIntegration>()[0];
    EXPECT_FALSE(debug->active);
    EXPECT_TRUE(debug->events().empty());
    EXPECT_FALSE(std::filesystem::exists(dataFolder / DebugAnalyticsIntegration::fileName));
}

TEST_F(AnalyticIntegrationTest, DebugAnalyticsWritesItsFileAtMostOnceASecond) {
    // Made before the start, so the integration sees simulated time from its first frame on.
    Engine::ManualWallClock clock;
    // Has to precede the start: outside the editor this integration switches itself off and would
    // record nothing.
    Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxEditor);
    UseCatalogue("{\"type\":\"Korvane.Analytics.DebugAnalyticsIntegration\"}");
    Integration::InitializeOnLoad();
    const auto file = dataFolder / DebugAnalyticsIntegration::fileName;
    // The clock moves first, so the frame already sees the new time when it decides whether a
    // write is due.
    const auto frame = [&](double seconds) {
        clock.AdvanceSeconds(seconds);
        Engine::PlayerLoop::RunFrame(static_cast<float>(seconds));
    };
    const auto writes = [&] { return std::filesystem::exists(file) ? ReadFile(file) : std::string(); };

    frame(0.1);
    EXPECT_FALSE(std::filesystem::exists(file)) << "nothing recorded, nothing written";

    // Both segments share the ID "Level"; the dictionary check further down shows which value
    // survives.
    Analytic::Event("first", {Segment::New("Level", 1), Segment::New("Level", 2)});
    frame(0.1);
    const std::string firstWrite = writes();
    EXPECT_NE(firstWrite.find("first"), std::string::npos) << "the first change is written at once";

    Analytic::Event("second");
    // The first write fell at 0.2 s. This frame is at 0.7 s, half a second later, so the file must
    // not change; the next is at 1.3 s, 1.1 s after the write, and brings "second" to disk.
    frame(0.5);
    EXPECT_EQ(writes(), firstWrite) << "inside the second the file is left alone";
    frame(0.6);
    EXPECT_NE(writes().find("second"), std::string::npos);

    const auto debug = Integration::storage().Items<DebugAnalyticsIntegration>()[0];
    ASSERT_EQ(debug->events().size(), 2u);
    EXPECT_EQ(debug->events()[0]->dict.at("Level"), "2") << "a later segment of one ID replaces the earlier";

    // The next session reads the record back, with each event's time kept in its dictionary.
    auto next = std::make_shared<DebugAnalyticsIntegration>();
    // A new object outside the storage can know the events from the file alone. Finding two shows
    // that the file holds the whole record and not just the latest change.
    next->Initialize();
    ASSERT_EQ(next->events().size(), 2u);
    EXPECT_EQ(next->events()[1]->name, "second");
    EXPECT_TRUE(next->events()[1]->dict.contains("time"));

    const auto clear = Korvane::DebugTools::DebugPanel::Find("Clear", "Debug Analytics");
    ASSERT_NE(clear, nullptr) << "the panel offers to clear the record";
}

} // namespace

namespace {

// Two shows must give two lines. If the second Initialize added another listener, there would be
// four.
TEST_F(AnalyticIntegrationTest, EveryPageShownSendsItsPageView) {
    UseCatalogue("{\"type\":\"Korvane.Analytics.AnalyticsLog\"}");
    Integration::InitializeOnLoad();
    Analytic::Initialize();
    Analytic::Initialize();
    auto lobby = std::make_shared<Korvane::UI::Page>();
    // The page's ID becomes the end of the event name: "Lobby" gives "PageView_Lobby".
    lobby->ID("Lobby");
    Korvane::UI::Page::onShow().Invoke(lobby);
    Korvane::UI::Page::onShow().Invoke(lobby);
    EXPECT_EQ(EventLines(), (std::vector<std::string>{"event: PageView_Lobby", "event: PageView_Lobby"}))
        << "the same page twice is two views, and a second start adds no second listener";
}

} // namespace
