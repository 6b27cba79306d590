/*
 * Tests the mirror that copies engine log messages into the debug panel. OnLogMessage finds or
 * makes a record for the triple of message, stack trace and type, then shows it as a panel entry
 * in the group of its type. Records are held by the handler and entries by the panel, so either
 * store can be cleared without the other. Caps on record count and text length drop the oldest
 * records together with their entries. After Initialize, messages of the engine log arrive by
 * themselves, and those from other threads wait for the next frame.
 */
#include "framework/debug/enginelog/DebugPanelEngineLogHandler.h"

#include "engine/loop/PlayerLoop.h"
#include "engine/platform/MainThread.h"
#include "framework/debug/panel/TextHash.h"
#include "framework/debug/secrets/SecretTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using LogType = Korvane::DebugTools::DebugPanelEngineLogHandler::LogType;
using Korvane::DebugTools::DebugPanel;
using Handler = Korvane::DebugTools::DebugPanelEngineLogHandler;

// Both stores are static and have to be emptied together: a record left in the handler would be
// reused by a later test that logs the same triple.
class EngineLogMirrorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Handler::Clear();
        DebugPanel::Clear();
    }
    void TearDown() override {
        Handler::Clear();
        DebugPanel::Clear();
        // Registered secrets would otherwise go on masking text in the tests that follow.
        Korvane::DebugTools::SecretTexts::Clear();
    }
    // Gives the entry names of one group in panel order, oldest first, which the collision test
    // relies on.
    static std::vector<std::string> Names(std::string_view group) {
        std::vector<std::string> names;
        for (const auto& entry : DebugPanel::GetEntries(group)) names.push_back(entry->name);
        return names;
    }
};

TEST_F(EngineLogMirrorTest, OneEntryPerDistinctMessageStackAndTypeInTheGroupOfItsType) {
    for (int repeat = 0; repeat < 3; ++repeat) Handler::OnLogMessage("low memory", "at Game.cs:12", LogType::Warning);
    EXPECT_EQ(DebugPanel::GetEntries("Warning").size(), 1u) << "three identical warnings give one entry";

    Handler::OnLogMessage("low memory", "at Game.cs:12", LogType::Error);
    Handler::OnLogMessage("low memory", "at Game.cs:13", LogType::Warning);
    EXPECT_EQ(DebugPanel::GetEntries("Error").size(), 1u) << "the same text as an error is an entry of its own";
    EXPECT_EQ(DebugPanel::GetEntries("Warning").size(), 2u) << "another stack trace is an entry of its own";

    struct Case {
        LogType type;
        const char* group;
        const char* typeName;
    };
    // Only the assertion changes its name here: it is filed under \"Log\", but its key still says
    // \"Assert\".
    for (const Case& c : std::vector<Case>{{LogType::Assert, "Log", "Assert"},
                                           {LogType::Log, "Log", "Log"},
                                           {LogType::Exception, "Exception", "Exception"}}) {
        Handler::OnLogMessage(c.typeName, "", c.type);
        const auto record = Handler::GetMessage(c.typeName, "", c.type);
        // The word in the key is the name of the type, not the message. Both are the same text in
        // this loop, but messages that differ can share a key, as the collision test shows.
        const std::string key = "~" + std::string(c.typeName) + " (" +
                                std::to_string(Handler::EngineLogMessage::Hash(c.typeName, "", c.type)) + ")";
        EXPECT_EQ(record->key(), key);
        const auto entry = DebugPanel::Find(key, c.group);
        ASSERT_TRUE(entry) << c.typeName;
        EXPECT_EQ(entry->Text(), c.typeName);
    }
    EXPECT_EQ(Names("Log").size(), 2u) << "an assertion goes to the group \"Log\"";
}

TEST_F(EngineLogMirrorTest, TheCombinedHashFollowsMessageTypeAndStack) {
    using Korvane::DebugTools::TextHash;
    // Unsigned arithmetic lets the products wrap round, where signed overflow would be undefined.
    // Multiplication binds tighter than ^, so the message hash is multiplied by 397 before the
    // type, 4 for Exception, is mixed in; the stack hash comes last.
    const auto expected =
        static_cast<std::int32_t>(((static_cast<std::uint32_t>(TextHash("boom")) * 397u ^ 4u) * 397u) ^
                                  static_cast<std::uint32_t>(TextHash("at")));
    EXPECT_EQ(Handler::EngineLogMessage::Hash("boom", "at", LogType::Exception), expected);
    // Nothing was logged before this, so GetMessage itself makes a record when the triple is new.
    EXPECT_EQ(Handler::GetMessage("boom", "at", LogType::Exception)->GetHashCode(), expected);
}

TEST_F(EngineLogMirrorTest, MessagesWhoseHashesCollideStayTwoRecordsAndTwoEntries) {
    // "Aa" and "BB" share one text hash, so the two triples share one combined hash.
    ASSERT_EQ(Handler::EngineLogMessage::Hash("Aa", "", LogType::Log),
              Handler::EngineLogMessage::Hash("BB", "", LogType::Log));
    Handler::OnLogMessage("Aa", "", LogType::Log);
    Handler::OnLogMessage("BB", "", LogType::Log);
    // Equal hashes are not enough for two messages to count as one; the texts must be compared
    // too.
    EXPECT_NE(Handler::GetMessage("Aa", "", LogType::Log), Handler::GetMessage("BB", "", LogType::Log));
    const auto names = Names("Log");
    ASSERT_EQ(names.size(), 2u);
    // Both keys start out equal, since they hold just the type name and the shared hash. The
    // suffix keeps the second message from overwriting the first entry.
    EXPECT_EQ(names[1], names[0] + " #2");
    EXPECT_EQ(DebugPanel::Find(names[0], "Log")->Text(), "Aa");
    EXPECT_EQ(DebugPanel::Find(names[1], "Log")->Text(), "BB");
}

TEST_F(EngineLogMirrorTest, MoreIsOfferedWhenMessageAndStackPassTwentyCharacters) {
    struct Case {
        const char* message;
        const char* stack;
        bool extendable;
    };
    // The lengths of message and stack are added: 10 + 10 = 20 is still short, 10 + 11 = 21 is
    // not, and 21 characters of message are enough without a stack.
    for (const Case& c : std::vector<Case>{{"0123456789", "0123456789", false},
                                           {"0123456789", "0123456789a", true},
                                           {"012345678901234567890", "", true}}) {
        Handler::OnLogMessage(c.message, c.stack, LogType::Log);
        const auto record = Handler::GetMessage(c.message, c.stack, LogType::Log);
        EXPECT_EQ(DebugPanel::Find(record->key(), "Log")->message->IsExtendable(), c.extendable)
            << c.message << c.stack;
    }
}

TEST_F(EngineLogMirrorTest, ARepeatAfterThePanelWasClearedMakesItsEntryAgainAroundTheSameRecord) {
    Handler::OnLogMessage("once", "", LogType::Warning);
    const auto record = Handler::GetMessage("once", "", LogType::Warning);
    // This empties the panel but not the handler, so the record outlives its entry. The repeat
    // must notice the missing entry instead of treating the message as already shown.
    DebugPanel::Clear();
    Handler::OnLogMessage("once", "", LogType::Warning);
    ASSERT_EQ(DebugPanel::GetEntries("Warning").size(), 1u);
    // Pointers are compared here, so a new record with equal text would not pass.
    EXPECT_EQ(std::dynamic_pointer_cast<Handler::Message>(DebugPanel::GetEntries("Warning").front()->message)->value,
              record);
}

TEST_F(EngineLogMirrorTest, PastTheCapTheOldestRecordsAndTheirEntriesAreGone) {
    for (int index = 0; index < 100000; ++index)
        Handler::OnLogMessage("message " + std::to_string(index), "", LogType::Log);
    // Both limits hold at once, and whichever is reached first decides how many records remain.
    EXPECT_LE(Handler::RecordCount(), Handler::maxRecords);
    EXPECT_LE(Handler::TextLength(), Handler::maxText);
    EXPECT_EQ(DebugPanel::GetEntries("Log").size(), Handler::RecordCount()) << "each record keeps exactly one entry";
    EXPECT_EQ(DebugPanel::GetEntries().size(), Handler::RecordCount());
    EXPECT_EQ(DebugPanel::GetEntries("Log").back()->Text(), "message 99999");
    // Messages are numbered from 0, so the oldest one left is 100000 minus the count. With 500
    // records kept it would be \"message 99500\".
    EXPECT_EQ(DebugPanel::GetEntries("Log").front()->Text(),
              "message " + std::to_string(100000 - Handler::RecordCount()))
        << "the records kept are the newest ones";

    // A single message longer than the whole text cap is cut to it and pushes every other record out.
    const std::string huge(Handler::maxText * 2, 'y');
    // The cut text uses up the whole allowance, so every older record has to go. Eviction crosses
    // groups: an error pushes out entries in \"Log\".
    Handler::OnLogMessage(huge, "stack", LogType::Error);
    EXPECT_EQ(Handler::RecordCount(), 1u);
    EXPECT_EQ(Handler::TextLength(), Handler::maxText);
    EXPECT_TRUE(DebugPanel::GetEntries("Log").empty());
    EXPECT_EQ(DebugPanel::GetEntries("Error").size(), 1u);
}

TEST_F(EngineLogMirrorTest, SecretTextsNeverReachTheMirror) {
    // The text is registered before the message arrives, and the checks below look at the stored
    // record, so masking has to happen before storing and not just on display.
    Korvane::DebugTools::SecretTexts::Add("hunter2-pass");
    Korvane::DebugTools::SecretTexts::Add("");
    Handler::OnLogMessage("could not open with hunter2-pass", "key hunter2-pass", LogType::Error);
    const auto entries = DebugPanel::GetEntries("Error");
    ASSERT_EQ(entries.size(), 1u);
    const auto record = std::dynamic_pointer_cast<Handler::Message>(entries.front()->message)->value;
    EXPECT_EQ(record->message, "could not open with ***");
    EXPECT_EQ(record->stackTrace, "key ***");
}

TEST_F(EngineLogMirrorTest, InitializeMirrorsTheEngineLogAndHandsOtherThreadsOverToTheNextFrame) {
    Handler::Initialize();
    Handler::Initialize();
    Engine::Debug::LogWarning("from the engine");
    EXPECT_EQ(DebugPanel::GetEntries("Warning").size(), 1u) << "subscribed once";

    // Marks the current thread as the main one, so that the handler can tell the worker's message
    // apart.
    Engine::MainThread::Record();
    std::thread other([] { Engine::Debug::LogError("from a worker"); });
    // Joining first makes sure the message has been sent before the panel is read, and that the
    // worker is no longer running.
    other.join();
    EXPECT_TRUE(DebugPanel::GetEntries("Error").empty()) << "the panel is touched on the main thread only";
    // The waiting message is delivered while this frame runs, on the thread that calls it.
    Engine::PlayerLoop::RunFrame(1.0f / 60);
    ASSERT_EQ(DebugPanel::GetEntries("Error").size(), 1u);
    EXPECT_EQ(DebugPanel::GetEntries("Error").front()->Text(), "from a worker");
}

} // namespace
