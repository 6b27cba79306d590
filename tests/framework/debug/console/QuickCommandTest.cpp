#include "framework/debug/console/QuickCommand.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(QuickCommandTest, ATypedLineRunsItsCommandWithTheFollowingWords) {
    using Korvane::Console::KConsole;
    using Korvane::Console::QuickCommand;
    QuickCommand::Clear();
    QuickCommand::Register({"loadtext", "Data/Player.ks", "Shows a text file", [](const auto& words) {
                                return words.empty() ? KConsole::Error("no file") : "read " + words.front();
                            }});
    QuickCommand::Register({"fail", "", "", [](const auto&) -> std::string { throw std::runtime_error("broken"); }});

    EXPECT_EQ(QuickCommand::Execute("loadtext  Data/Player.ks"), "read Data/Player.ks");
    EXPECT_EQ(QuickCommand::Execute("loadtext"), "<color=red><i>no file</i></color>");
    EXPECT_EQ(QuickCommand::Execute("fail"), "<color=red><i>broken</i></color>");
    EXPECT_EQ(QuickCommand::Execute("unknown"), std::nullopt);
    EXPECT_EQ(KConsole::Alias("lt"), "<color=cyan>lt</color>");
    QuickCommand::Clear();
}

} // namespace
