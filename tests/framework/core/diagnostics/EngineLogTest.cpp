/*
 * Checks how EngineLog hands messages to the engine's log: at once when the caller is on the main
 * thread, and through a queue emptied by the next player-loop frame when it is on another.
 * Messages go in directly or through the static Log, frames are stepped by hand, and the results
 * are read from the fixture's `log` capture. Worker threads only produce messages here; the test's
 * own thread runs the frames.
 */
#include "framework/core/diagnostics/EngineLog.h"

#include "tests/framework/core/CoreFixture.h"

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using Korvane::KDebug::EngineLog;
using Korvane::KDebug::ErrorMessage;
using Korvane::KDebug::ExceptionMessage;
using Korvane::KDebug::PlainMessage;

class EngineLogTest : public CoreTesting::CoreFixture {
protected:
    static void Frame() { Engine::PlayerLoop::RunFrame(1.0f / 60); }
};

// No frame is run in this test, so a message that was queued instead of written would leave its
// list empty.
TEST_F(EngineLogTest, OnTheMainThreadEachKindIsWrittenAtOnceAsItsEngineKind) {
    EngineLog logger;
    logger.OnLogMessage(PlainMessage("plain"));
    logger.OnLogMessage(ErrorMessage("error"));
    logger.OnLogMessage(ExceptionMessage(std::make_exception_ptr(std::runtime_error("exception"))));
    EXPECT_EQ(log.Of(Engine::LogType::Log), std::vector<std::string>{"plain"});
    EXPECT_EQ(log.Of(Engine::LogType::Error), std::vector<std::string>{"error"});
    EXPECT_EQ(log.Of(Engine::LogType::Exception), std::vector<std::string>{"exception"});
}

TEST_F(EngineLogTest, MessagesFromAnotherThreadWaitForTheNextFrameInTheirOrder) {
    const auto logger = std::make_shared<EngineLog>();
    Korvane::KDebug::Log::AddLogger(logger);
    std::thread worker([] {
        Korvane::KDebug::Log::PlainText("one");
        Korvane::KDebug::Log::Error("two");
        Korvane::KDebug::Log::Exception(std::make_exception_ptr(std::runtime_error("three")));
    });
    // Joining first makes the checks below certain: all three messages have been handed over, and
    // no frame has run since.
    worker.join();
    EXPECT_TRUE(log.Messages().empty()) << "nothing is written off the main thread";
    EXPECT_EQ(logger->QueuedCount(), 3u);
    Frame();
    const auto written = log.Messages();
    ASSERT_EQ(written.size(), 3u);
    EXPECT_EQ(written[0].type, Engine::LogType::Log);
    EXPECT_EQ(written[0].message, "one");
    EXPECT_EQ(written[1].type, Engine::LogType::Error);
    EXPECT_EQ(written[2].type, Engine::LogType::Exception);
    EXPECT_EQ(written[2].message, "three");
    EXPECT_EQ(logger->QueuedCount(), 0u);
}

TEST_F(EngineLogTest, EightThreadsFeedTheQueueWhileTheMainThreadDrainsIt) {
    const auto logger = std::make_shared<EngineLog>();
    constexpr int threads = 8;
    constexpr int perThread = 500;
    // Raised by eight threads and polled by the main one, so it has to be atomic.
    std::atomic<int> finished = 0;
    std::vector<std::thread> workers;
    for (int thread = 0; thread < threads; ++thread) {
        // `thread` is copied because the loop goes on changing it while the worker runs. The
        // references stay valid because every worker is joined before the locals end.
        workers.emplace_back([&, thread] {
            for (int index = 0; index < perThread; ++index)
                logger->OnLogMessage(PlainMessage(std::to_string(thread) + ":" + std::to_string(index)));
            ++finished;
        });
    }
    while (finished < threads) Frame();
    // A worker raises `finished` after its last message, so all 4000 have been handed over by now.
    // The frame after the joins writes those that arrived behind the last drain.
    for (auto& worker : workers) worker.join();
    Frame();

    const auto written = log.Of(Engine::LogType::Log);
    ASSERT_EQ(written.size(), static_cast<std::size_t>(threads * perThread));
    // next[t] is the index expected next from thread t: "3:17" is right only when next[3] is 17.
    // Messages of different threads may interleave freely.
    std::vector<int> next(threads, 0);
    for (const std::string& message : written) {
        const int thread = std::stoi(message.substr(0, message.find(':')));
        EXPECT_EQ(std::stoi(message.substr(message.find(':') + 1)), next[thread])
            << "one thread's messages keep their order";
        ++next[thread];
    }
    EXPECT_EQ(logger->QueuedCount(), 0u);
}

} // namespace
