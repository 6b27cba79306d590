/*
 * Exercises four static debugging helpers through their public calls: the panel, the profiler, the
 * typed commands and the report registry. Panel entries and reports are stored by key, and a
 * second value under the same key takes the place of the first. Commands turn a typed line into
 * text, with failures given back as marked-up text. The stores are static, so the tests clear them
 * before and after use.
 */
#include "framework/debug/DebugPanel.h"
#include "framework/debug/KProfiler.h"
#include "framework/debug/QuickCommand.h"
#include "framework/debug/Reporter.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Korvane::DebugTools::DebugPanel;

TEST(DebugPanelTest, AnEntryIsReplacedByNameAndGroupWithAnEmptyGroupBeingUntitled) {
    DebugPanel::Clear();
    DebugPanel::Log("Is Animating", "UI", true);
    DebugPanel::Log("Is Animating", "UI", 0.5f);
    DebugPanel::Log("Resolution", "", "1080x1920");
    bool ran = false;
    DebugPanel::Log("Vibrate", "Vibrator", [&] { ran = true; });

    // Four calls leave three entries, because the second \"Is Animating\" overwrote the first,
    // although a bool gave way to a float.
    ASSERT_EQ(DebugPanel::Entries().size(), 3u);
    EXPECT_EQ(DebugPanel::Find("Is Animating", "UI")->value, "0.5");
    EXPECT_EQ(DebugPanel::Find("Resolution", "Untitled")->value, "1080x1920");
    // Logging a callable stores it without running it; it runs when the entry's action is called.
    DebugPanel::Find("Vibrate", "Vibrator")->action();
    EXPECT_TRUE(ran);
    EXPECT_THROW(DebugPanel::Log("", "UI", 1), std::invalid_argument);
    DebugPanel::Clear();
}

TEST(DebugPanelTest, TheProfilerGivesNoHandle) { EXPECT_EQ(Korvane::Profiling::KProfiler::Area("Controls"), nullptr); }

TEST(QuickCommandTest, ATypedLineRunsItsCommandWithTheFollowingWords) {
    using Korvane::Console::KConsole;
    using Korvane::Console::QuickCommand;
    QuickCommand::Clear();
    QuickCommand::Register({"loadtext", "Data/Player.ks", "Shows a text file", [](const auto& words) {
                                return words.empty() ? KConsole::Error("no file") : "read " + words.front();
                            }});
    QuickCommand::Register({"fail", "", "", [](const auto&) -> std::string { throw std::runtime_error("broken"); }});

    // The run of two spaces counts as one separator, so the command gets a single word and no
    // empty one.
    EXPECT_EQ(QuickCommand::Execute("loadtext  Data/Player.ks"), "read Data/Player.ks");
    EXPECT_EQ(QuickCommand::Execute("loadtext"), "<color=red><i>no file</i></color>");
    // The exception does not leave Execute; its text comes back in the same markup as
    // KConsole::Error.
    EXPECT_EQ(QuickCommand::Execute("fail"), "<color=red><i>broken</i></color>");
    // An empty optional means that no command was found, which differs from a command that answers
    // with an error text.
    EXPECT_EQ(QuickCommand::Execute("unknown"), std::nullopt);
    EXPECT_EQ(KConsole::Alias("lt"), "<color=cyan>lt</color>");
    QuickCommand::Clear();
}

class CountingReport : public Korvane::InEngineReporting::IReport {
public:
    void Refresh() override { ++refreshes; }
    int refreshes = 0;
};

TEST(ReporterTest, AReportOfTheSameNameReplacesTheEarlierOne) {
    using Korvane::InEngineReporting::Reporter;
    Reporter::Clear();
    auto first = std::make_shared<CountingReport>();
    auto second = std::make_shared<CountingReport>();
    Reporter::AddReport("Player", first);
    Reporter::AddReport("Settings", first);
    Reporter::AddReport("Player", second);
    EXPECT_EQ(Reporter::Find("Player"), second);
    // Replacing a report keeps one \"Player\" name, while the earlier object stays registered as
    // \"Settings\".
    EXPECT_EQ(Reporter::Names(), (std::vector<std::string>{"Player", "Settings"}));
    Reporter::Clear();
}

} // namespace
