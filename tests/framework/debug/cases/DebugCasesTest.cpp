/*
 * Follows named debugging cases, which are numbered lists of milestones that begin with \"Start\".
 * NewCase opens or restarts a case, Milestone appends to it or cuts it first, and Release gives
 * its text. Log and PanelLog send the same text to the engine log and to the debug panel. A case
 * has to be opened before the other calls, apart from RemoveCase, may use its key.
 */
#include "framework/debug/cases/DebugCases.h"

#include "engine/platform/Debug.h"
#include "framework/debug/panel/DebugPanelMessages.h"
#include "framework/debug/panel/TextHash.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Korvane::DebugTools::DebugCases;
using Korvane::DebugTools::DebugPanel;

// Cases and panel entries live in static stores, so both are emptied around each test to keep one
// test's keys out of the next.
class DebugCasesTest : public ::testing::Test {
protected:
    void SetUp() override {
        DebugCases::Clear();
        DebugPanel::Clear();
    }
    void TearDown() override {
        DebugCases::Clear();
        DebugPanel::Clear();
    }
};

TEST_F(DebugCasesTest, AMilestoneNumberCutsTheCaseBeforeTheValueIsAdded) {
    DebugCases::NewCase("level");
    // The result is the new length of the case: \"Start\" is 1, so the first milestone gives 2.
    EXPECT_EQ(DebugCases::Milestone("level", "a"), 2);
    EXPECT_EQ(DebugCases::Milestone("level", "b"), 3);
    DebugCases::Milestone("level", "c", 1);
    EXPECT_EQ(DebugCases::Release("level"), "1. Start\n2. c");

    DebugCases::Milestone("level", "far", 9);
    EXPECT_EQ(DebugCases::Release("level"), "1. Start\n2. c\n3. far") << "a case shorter than the number only grows";
    DebugCases::Milestone("level", "first", 0);
    EXPECT_EQ(DebugCases::Release("level"), "1. first");
}

TEST_F(DebugCasesTest, ANewCaseOnAnOpenCaseStartsItAgain) {
    DebugCases::NewCase("level");
    DebugCases::Milestone("level", "loaded");
    DebugCases::Milestone("level", "shown");
    EXPECT_EQ(DebugCases::Release("level"), "1. Start\n2. loaded\n3. shown");
    // Release above left the case open; it is NewCase that throws the old milestones away.
    DebugCases::NewCase("level");
    EXPECT_EQ(DebugCases::Release("level"), "1. Start");
}

TEST_F(DebugCasesTest, AKeyWithoutACaseIsAnErrorThatChangesNothing) {
    DebugCases::NewCase("open");
    EXPECT_THROW(DebugCases::Milestone("closed", "x"), std::out_of_range);
    EXPECT_THROW(DebugCases::Milestone("closed", "x", 1), std::out_of_range);
    EXPECT_THROW(DebugCases::Release("closed"), std::out_of_range);
    EXPECT_THROW(DebugCases::Log("closed"), std::out_of_range);
    EXPECT_THROW(DebugCases::PanelLog("closed"), std::out_of_range);
    // The key is open here, so the negative number alone causes this error, and it is of a
    // different type from that of an unknown key.
    EXPECT_THROW(DebugCases::Milestone("open", "x", -1), std::invalid_argument);
    EXPECT_EQ(DebugCases::Release("open"), "1. Start");
    // Removing an unknown key is silent, unlike the calls above.
    DebugCases::RemoveCase("closed");
    DebugCases::RemoveCase("open");
    EXPECT_THROW(DebugCases::Release("open"), std::out_of_range);
}

TEST_F(DebugCasesTest, CasesArePrintedToTheEngineLogAndThePanel) {
    DebugCases::NewCase("a");
    DebugCases::NewCase("b");
    DebugCases::Milestone("b", "done");
    // The panel entry is named by the hash of the key, not by the key itself.
    const std::string caseName = "case #" + std::to_string(Korvane::DebugTools::TextHash("b"));

    Engine::LogCapture log;
    DebugCases::Log("b");
    EXPECT_EQ(log.Of(Engine::LogType::Log), std::vector<std::string>{"1. Start\n2. done"});
    DebugCases::PanelLog("b");
    EXPECT_EQ(DebugPanel::Find(caseName, "DebugCases")->Text(), "1. Start\n2. done");

    // The buttons are offered by the first case of the process only.
    const auto logAll =
        std::dynamic_pointer_cast<DebugPanel::ActionMessage>(DebugPanel::Find("Log All Cases", "Untitled")->message);
    // The shared pointer in logAll keeps the button's message alive, so it can still be run after
    // the panel has dropped its entry.
    DebugPanel::Clear();
    DebugCases::NewCase("c");
    EXPECT_EQ(DebugPanel::Find("Log All Cases", "Untitled"), nullptr);

    log.Clear();
    ASSERT_TRUE(logAll);
    logAll->Value();
    // The cases a, b and c are open by now, \"c\" having been added after the button was made.
    EXPECT_EQ(log.Of(Engine::LogType::Log).size(), 3u) << "one message per open case";
}

} // namespace
