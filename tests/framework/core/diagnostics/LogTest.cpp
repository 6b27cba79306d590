#include "framework/core/diagnostics/Log.h"
#include "engine/platform/Debug.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Korvane::KDebug::Log;

class RecordingLogger : public Korvane::KDebug::ILogger {
public:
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
    EXPECT_TRUE(logger->seen.empty());

    Log::PlainText("four");
    EXPECT_EQ(logger->seen, (std::vector<std::string>{"1", "two", "three", "four"}));
    for (int index = 0; index < 100; ++index) Log::PlainText("direct");
    EXPECT_EQ(Log::BufferedCount(), 0u) << "with a logger attached nothing is kept";
    EXPECT_EQ(logger->seen.size(), 104u);
}

TEST_F(LogTest, TheEngineLogWriterWritesEachKindAsItsEngineKind) {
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
