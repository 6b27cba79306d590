/*
 * Checks the static Log: messages sent while no logger is attached are kept, then replayed in
 * order ahead of the next message once there is one. Small loggers that record, echo or throw show
 * the order of delivery, what happens when a logger logs during the replay, and what a failure
 * does to the buffer. The state of Log is shared by all tests, so the fixture resets it before and
 * after each one.
 */
#include "framework/core/diagnostics/Log.h"
#include "engine/platform/Debug.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Korvane::KDebug::Log;

class RecordingLogger : public Korvane::KDebug::ILogger {
public:
    // Copies the head text, so the record does not depend on how long the message lives.
    void OnLogMessage(const Korvane::KDebug::IMessage& message) override { seen.push_back(message.head()); }
    std::vector<std::string> seen;
};

class LogTest : public ::testing::Test {
protected:
    void SetUp() override { Log::Reset(); }
    void TearDown() override { Log::Reset(); }
};

TEST_F(LogTest, BufferedMessagesReachALaterLoggerOnceBeforeTheNextMessageThenTheBufferStaysEmpty) {
    Log::Plain(1);
    Log::Error("two");
    Log::Exception(std::make_exception_ptr(std::runtime_error("three")));
    auto logger = std::make_shared<RecordingLogger>();
    Log::AddLogger(logger);
    // Attaching a logger replays nothing by itself; the next message sets the replay off.
    EXPECT_TRUE(logger->seen.empty());

    Log::PlainText("four");
    EXPECT_EQ(logger->seen, (std::vector<std::string>{"1", "two", "three", "four"}));
    for (int index = 0; index < 100; ++index) Log::PlainText("direct");
    EXPECT_EQ(Log::BufferedCount(), 0u) << "with a logger attached nothing is kept";
    // 3 replayed messages, "four" and 100 direct ones make 104.
    EXPECT_EQ(logger->seen.size(), 104u);
}

// Logs once in answer to one message, while the log is still handing messages out.
class EchoingLogger : public RecordingLogger {
public:
    void OnLogMessage(const Korvane::KDebug::IMessage& message) override {
        RecordingLogger::OnLogMessage(message);
        // The flag is set before the nested call and never cleared, so one echo at most is sent,
        // even if the chosen message were delivered again.
        if (message.head() == echoed && !echoing) {
            echoing = true;
            Log::PlainText("echo of " + message.head());
        }
    }
    std::string echoed;
    bool echoing = false;
};

TEST_F(LogTest, ALoggerThatLogsWhileTheBufferIsReplayedGetsEveryMessageOnceInOrder) {
    for (int index = 0; index < 20; ++index) Log::PlainText("buffered " + std::to_string(index));
    auto echo = std::make_shared<EchoingLogger>();
    echo->echoed = "buffered 3";
    auto plain = std::make_shared<RecordingLogger>();
    Log::AddLogger(echo);
    Log::AddLogger(plain);
    Log::PlainText("new");
    std::vector<std::string> expected;
    for (int index = 0; index < 20; ++index) expected.push_back("buffered " + std::to_string(index));
    // The echo is raised while the fourth of twenty messages is being delivered, yet it has to
    // come after the last buffered one and before "new", for both loggers alike.
    expected.push_back("echo of buffered 3");
    expected.push_back("new");
    EXPECT_EQ(echo->seen, expected);
    EXPECT_EQ(plain->seen, expected);
    EXPECT_EQ(Log::BufferedCount(), 0u);
}

class ThrowingLogger : public Korvane::KDebug::ILogger {
public:
    void OnLogMessage(const Korvane::KDebug::IMessage&) override {
        if (fail) throw std::runtime_error("logger failed");
    }
    // Can be switched off from the test, so the same logger stays attached and accepts the second
    // replay.
    bool fail = true;
};

TEST_F(LogTest, ALoggerThatThrowsDuringTheReplayKeepsTheBufferForTheNextMessage) {
    Log::PlainText("one");
    Log::PlainText("two");
    auto throwing = std::make_shared<ThrowingLogger>();
    Log::AddLogger(throwing);
    EXPECT_THROW(Log::PlainText("three"), std::runtime_error);
    // Still two: the replay failed at "one", which drops nothing from the buffer, and "three",
    // whose call threw, is not added to it. That is why "three" is absent from the list at the
    // end.
    EXPECT_EQ(Log::BufferedCount(), 2u);
    throwing->fail = false;
    auto recording = std::make_shared<RecordingLogger>();
    Log::AddLogger(recording);
    Log::PlainText("four");
    EXPECT_EQ(recording->seen, (std::vector<std::string>{"one", "two", "four"}));
}

TEST_F(LogTest, TheEngineLogWriterWritesEachKindAsItsEngineKind) {
    // The echo setting is global. It is off while this test logs errors on purpose, and on again
    // afterwards.
    Engine::Debug::SetEchoToStandardError(false);
    Engine::LogCapture capture;
    Log::AddLogger(std::make_shared<Korvane::KDebug::EngineLogWriter>());
    Log::PlainText("plain");
    Log::Error("error");
    Log::Exception(std::runtime_error("exception"));
    Engine::Debug::SetEchoToStandardError(true);
    EXPECT_EQ(capture.Of(Engine::LogType::Log), (std::vector<std::string>{"plain"}));
    EXPECT_EQ(capture.Of(Engine::LogType::Error), (std::vector<std::string>{"error"}));
    EXPECT_EQ(capture.Of(Engine::LogType::Exception), (std::vector<std::string>{"exception"}));
}

} // namespace
