/*
 * Checks the reading of NTP packets on its own, then runs TrueTime against FakeNtpServer. Two
 * kinds of time meet here: the steady and wall clocks move by hand, mostly through Frame, while
 * the sockets and the worker that asks them run in real time. FramesUntil joins the two by
 * sleeping between frames until the worker's result shows. Rounds in which no server answered are
 * counted from the log.
 */
#include "services/time/NtpPacket.h"
#include "services/time/TrueTime.h"

#include "engine/loop/PlayerLoop.h"
#include "engine/platform/Application.h"
#include "engine/platform/WallClock.h"
#include "framework/debug/panel/DebugPanel.h"
#include "framework/serialization/text/Serializator.h"

#include "tests/services/ServicesFixture.h"
#include "tests/services/time/FakeNtpServer.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

namespace {

using Korvane::DateTime;
using Korvane::Services::NtpPacket;
using Korvane::Services::TrueTime;
using ServicesTesting::FakeNtpServer;

// Ticks are 100 ns each, counted from the start of year 1, so 10,000,000 of them make a second.
constexpr std::int64_t newYear2024 = 638'396'640'000'000'000;
constexpr std::int64_t halfSecond = 5'000'000;

// Builds all 48 bytes before the resize, so the transmit time at bytes 40 to 47 fits whatever size
// is asked for. Size 47 then loses the last byte, and 49 gains a zero.
std::vector<std::uint8_t> Reply(std::uint8_t first, std::uint8_t stratum, std::array<std::uint8_t, 8> transmit,
                                std::size_t size = 48) {
    std::vector<std::uint8_t> reply(48, 0);
    reply[0] = first;
    reply[1] = stratum;
    std::copy(transmit.begin(), transmit.end(), reply.begin() + 40);
    reply.resize(size);
    return reply;
}

TEST(NtpPacketTest, RequestAndReplyReading) {
    const auto request = NtpPacket::Request();
    EXPECT_EQ(request[0], 0x1B);
    EXPECT_TRUE(std::all_of(request.begin() + 1, request.end(), [](std::uint8_t byte) { return byte == 0; }));

    // Four bytes of seconds since 1900, then four of a fraction: 0xE93C7F00 is 3,913,056,000
    // seconds, the start of 2024, and 0x80000000 out of 2^32 is one half.
    const std::array<std::uint8_t, 8> newYear{0xE9, 0x3C, 0x7F, 0x00, 0x80, 0x00, 0x00, 0x00};
    const auto good = NtpPacket::ReadTransmitTime(Reply(0x1C, 2, newYear));
    ASSERT_TRUE(good);
    EXPECT_EQ(good->ticks, newYear2024 + halfSecond) << "2024-01-01 00:00:00.500";
    EXPECT_EQ(good->kind, Korvane::DateTimeKind::Utc);

    // 0x24 is version 4 in server mode, so a reply may carry another version than the request's 3.
    // The count of 1 has to be read as 2^32 + 1 seconds since 1900, not as the first second of
    // 1900.
    const auto nextEra = NtpPacket::ReadTransmitTime(Reply(0x24, 1, {0, 0, 0, 1, 0, 0, 0, 0}));
    ASSERT_TRUE(nextEra);
    EXPECT_EQ(nextEra->ticks, 642'215'752'970'000'000) << "past the 2036 wrap: 2036-02-07 06:28:17";

    // Each reply differs from the good one in a single respect, so the printed name tells which
    // check let it through.
    struct Refused {
        const char* what;
        std::vector<std::uint8_t> reply;
    };
    const std::vector<Refused> refused{
        {"47 bytes", Reply(0x1C, 2, newYear, 47)},
        {"49 bytes", Reply(0x1C, 2, newYear, 49)},
        {"client mode", Reply(0x1B, 2, newYear)},
        {"stratum 0", Reply(0x1C, 0, newYear)},
        {"no transmit time", Reply(0x1C, 2, {0, 0, 0, 0, 0, 0, 0, 0})},
    };
    for (const auto& [what, reply] : refused) EXPECT_FALSE(NtpPacket::ReadTransmitTime(reply)) << what;
}

// Holds the two clocks apart, so a test can move the wall clock alone and play a change of the
// device clock while the steady time stays as it was.
class NetworkTimeTest : public ServicesTesting::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        steady = 0;
        // The source reads a member of this fixture, so TearDown has to take it out before the
        // fixture is gone. The counter is atomic, which lets another thread than the test's call
        // the source.
        TrueTime::SetSteadySource(
            [this] { return std::chrono::steady_clock::time_point(std::chrono::milliseconds(steady.load())); });
    }
    void TearDown() override {
        TrueTime::SetSteadySource({});
        Korvane::DebugTools::DebugPanel::Clear();
        ServicesFixture::TearDown();
    }

    /// One frame in which the steady and the wall clock both move by the given seconds.
    void Frame(double seconds = 0.02) {
        // Whole milliseconds: 0.02 adds 20 and 1.0 adds 1,000, while a smaller part is cut off.
        steady += static_cast<std::int64_t>(seconds * 1000);
        wall.AdvanceSeconds(seconds);
        Engine::PlayerLoop::RunFrame(static_cast<float>(seconds));
    }
    /// Frames until the condition holds, giving the worker real time between them; false after 2,000.
    bool FramesUntil(const std::function<bool()>& condition) {
        // 2,000 frames are 40 s on the test clocks but at least 4 s of real time. The test clocks
        // do move on while waiting, 20 ms a frame, which matters to a test that counts seconds.
        for (int frame = 0; frame < 2000; ++frame) {
            if (condition()) return true;
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // One more look, for a condition that became true in the last frame.
        return condition();
    }
    std::shared_ptr<TrueTime> Start(std::vector<std::string> urls) {
        auto time = std::make_shared<TrueTime>();
        // The list is filled before Initialize, so it is complete whenever the first round starts.
        for (auto& url : urls) time->servers.push_back(TrueTime::NTPServer(std::move(url)));
        time->Initialize();
        return time;
    }
    int Unavailable() const {
        int count = 0;
        // The whole line has to match, so this text and the logged one must change together. Each
        // match adds 1.
        for (const auto& line : log.Of(Engine::LogType::Log)) count += line == "All NTP servers are not avaliable";
        return count;
    }

    std::atomic<std::int64_t> steady{0};
    Engine::ManualWallClock wall;
};

TEST_F(NetworkTimeTest, AServerAsksOnlyOverTheLoopbackAndRefusesBadReplies) {
    FakeNtpServer good(FakeNtpServer::Answer::Good);
    const auto time = TrueTime::NTPServer(good.URL()).GetTime();
    ASSERT_TRUE(time);
    EXPECT_EQ(time->ticks, newYear2024 + halfSecond);
    EXPECT_EQ(good.firstRequestByte(), 0x1B);

    FakeNtpServer shortReply(FakeNtpServer::Answer::Short);
    FakeNtpServer wrongMode(FakeNtpServer::Answer::WrongMode);
    EXPECT_FALSE(TrueTime::NTPServer(shortReply.URL()).GetTime());
    EXPECT_FALSE(TrueTime::NTPServer(wrongMode.URL()).GetTime());
    EXPECT_FALSE(TrueTime::NTPServer("").GetTime());
    // The short reply and the wrong mode make the two; the empty address gives no time and no
    // entry. This is checked before AskServers, which meets the wrong mode again.
    EXPECT_EQ(log.Of(Engine::LogType::Exception).size(), 2u) << "each refused reply is logged";

    // The first server that answers gives the time.
    const auto first = TrueTime::AskServers({TrueTime::NTPServer(wrongMode.URL()), TrueTime::NTPServer(good.URL())});
    ASSERT_TRUE(first);
    EXPECT_EQ(first->ticks, newYear2024 + halfSecond);
}

// UTCNow throws while no answer is there, instead of falling back on the device clock. The fifty
// frames run without a sleep, so they are over while the server's time-out is still running.
TEST_F(NetworkTimeTest, ASilentServerNeverHoldsUpTheFrames) {
    FakeNtpServer silent(FakeNtpServer::Answer::Silent);
    const auto time = Start({silent.URL()});
    EXPECT_THROW(time->UTCNow(), std::runtime_error);
    for (int frame = 0; frame < 50; ++frame) Frame();
    EXPECT_FALSE(time->HasTime()) << "fifty frames ran while the server kept silent";
    EXPECT_TRUE(FramesUntil([&] { return Unavailable() == 1; })) << "the time-out ends the round";
    EXPECT_FALSE(time->HasTime());
}

TEST_F(NetworkTimeTest, AnEmptyServerListAsksAgainEveryTwentySeconds) {
    const auto time = Start({});
    ASSERT_TRUE(FramesUntil([&] { return Unavailable() == 1; }));
    // Nineteen seconds must not bring a second round. The twentieth does, and FramesUntil then
    // gives the worker real time to finish it.
    for (int second = 0; second < 19; ++second) Frame(1.0);
    EXPECT_EQ(Unavailable(), 1);
    Frame(1.0);
    ASSERT_TRUE(FramesUntil([&] { return Unavailable() == 2; }));
    // One second more than the wait, so the third round is certainly due.
    for (int second = 0; second < 21; ++second) Frame(1.0);
    ASSERT_TRUE(FramesUntil([&] { return Unavailable() == 3; }));
    EXPECT_FALSE(time->HasTime());
}

TEST_F(NetworkTimeTest, TheTimeRunsOnTheSteadyClockAndAsksAgainAfterAGapOrAFocusGain) {
    FakeNtpServer good(FakeNtpServer::Answer::Good);
    const auto time = Start({good.URL()});
    int answers = 0;
    // Set before the first frame runs, so the first answer is counted too.
    time->onGetTime = [&] { ++answers; };
    ASSERT_TRUE(FramesUntil([&] { return time->HasTime(); }));
    EXPECT_EQ(answers, 1);
    const DateTime first = time->UTCNow();
    EXPECT_GE(first.ticks, newYear2024 + halfSecond) << "the answer plus the steady time since it arrived";
    // Less than a second may have passed since the answer, as the frames of FramesUntil add only
    // 20 ms each.
    EXPECT_LT(first.ticks, newYear2024 + halfSecond + 10'000'000);

    Frame(1.0);
    EXPECT_EQ(time->UTCNow().ticks, first.ticks + 10'000'000) << "one steady second later";
    // The wall clock moves 5.5 s in all and the steady clock 0.5 s. A difference of 5 s does not
    // drop the time, which grows by the steady part alone: 1.0 s and 0.5 s make 15,000,000 ticks.
    wall.AdvanceSeconds(5);
    Frame(0.5);
    EXPECT_EQ(time->UTCNow().ticks, first.ticks + 15'000'000) << "a 5 s change of the device clock is not game time";

    // Now the clocks part by 7 s, which is enough to drop the time. The same distance is tried
    // forward below.
    wall.AdvanceSeconds(-7);
    Frame(0.1);
    Frame();
    EXPECT_FALSE(time->HasTime()) << "a jump of the device clock back is a gap";
    ASSERT_TRUE(FramesUntil([&] { return time->HasTime(); }));
    EXPECT_EQ(answers, 2);

    wall.AdvanceSeconds(7);
    Frame(0.1);
    Frame();
    EXPECT_FALSE(time->HasTime()) << "and so is a jump forward";
    ASSERT_TRUE(FramesUntil([&] { return time->HasTime(); }));
    EXPECT_EQ(answers, 3);

    // Neither clock jumps here, so the time is lost through the focus alone.
    Engine::Application::SetFocused(false);
    Engine::Application::SetFocused(true);
    Frame();
    EXPECT_FALSE(time->HasTime()) << "coming back to the game asks again";
    ASSERT_TRUE(FramesUntil([&] { return time->HasTime(); }));
    EXPECT_EQ(answers, 4);
}

TEST_F(NetworkTimeTest, TasksWaitForTheFirstAnswer) {
    FakeNtpServer good(FakeNtpServer::Answer::Good);
    FakeNtpServer silent(FakeNtpServer::Answer::Silent);
    // The silent server stands first, so the round lasts until its time-out and the twenty frames
    // below run with the time still unknown. The good server then ends the same round with an
    // answer.
    const auto time = Start({silent.URL(), good.URL()});
    std::vector<std::string> ran;
    time->Schedule([&] { ran.push_back("due"); }, DateTime{newYear2024, Korvane::DateTimeKind::Utc});
    // 36,000,000,000 ticks are one hour after the new year, out of reach for a test whose frames
    // add up to less than a minute.
    time->Schedule([&] { ran.push_back("later"); }, DateTime{newYear2024 + 36'000'000'000, Korvane::DateTimeKind::Utc});
    // A task without an action has to be borne as well, and it leaves nothing in the list.
    time->Schedule({}, DateTime{});
    for (int frame = 0; frame < 20; ++frame) Frame();
    EXPECT_TRUE(ran.empty()) << "no task runs while the time is unknown";
    ASSERT_TRUE(FramesUntil([&] { return time->HasTime(); }));
    Frame();
    EXPECT_EQ(ran, std::vector<std::string>{"due"});
    Frame();
    EXPECT_EQ(ran.size(), 1u) << "a task runs once";
}

TEST_F(NetworkTimeTest, KeysAndTheDebugPanel) {
    auto time = std::make_shared<TrueTime>();
    time->servers = {TrueTime::NTPServer("time.example.org")};
    time->debugTimeOffset = std::chrono::hours(2);
    const std::string text = Korvane::Serialization::Serializator::ToTextData(
        std::static_pointer_cast<Korvane::Serialization::ISerializable>(time));
    const auto read = Korvane::Serialization::Serializator::FromTextData<TrueTime>(text);
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->servers.size(), 1u);
    EXPECT_EQ(read->servers[0].URL, "time.example.org");
    EXPECT_EQ(read->debugTimeOffset, std::chrono::hours(2));
    // Positions in the text are compared, so the order in which the keys are written is fixed as
    // well.
    EXPECT_LT(text.find("\"storageElementFlags\""), text.find("\"debugTimeOffset\""));
    EXPECT_LT(text.find("\"debugTimeOffset\""), text.find("\"servers\""));

    Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxEditor);
    // No server can answer from an empty list, so the panel entry has to show that the time is
    // unknown.
    const auto shown = Start({});
    Frame();
    const auto entry = Korvane::DebugTools::DebugPanel::Find("Current Time UTC", "True Time");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Text(), "Is Unknown");
}

} // namespace
