/*
 * Covers how a command line becomes a call of a typed C++ function. A QuickCommand normalizes its
 * body, and SetMethod appends one regular-expression group for each parameter of the function.
 * Match searches a line for that pattern and converts the groups to typed arguments, and the
 * static registry runs the first command that matches. The last test checks the rich-text tags for
 * console output.
 */
#include "framework/debug/console/QuickCommand.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Korvane::Console::ConsoleMarkup;
using Korvane::Console::QuickArgument;
using Korvane::Console::QuickCommand;
using Korvane::Console::QuickMethod;

std::string Show(std::string_view page) { return "shown " + std::string(page); }
std::string Move(std::int32_t steps, float speed) { return std::to_string(steps) + "@" + std::to_string(speed); }
void Nothing() {}
std::string Fails(std::string_view) { throw std::runtime_error("broken"); }
// The double parameter makes this function one that SetMethod refuses; its int result plays no
// part in that.
int Twice(double value) { return static_cast<int>(value * 2); }

TEST(QuickCommandTest, TheBodyIsTrimmedAndEachParameterAddsANamedGroupOfItsType) {
    QuickCommand show("  ui \t  show  ", "MainMenu", "Show 'MainMenu' page");
    // Spaces and tabs at the ends are removed, and each run of them inside shrinks to one space.
    EXPECT_EQ(show.commandBody, "ui show");
    show.SetMethod(QuickMethod::Of("Show", &Show));
    EXPECT_EQ(show.Pattern(), "ui show (?<arg0>\\S+)");

    QuickCommand move("move");
    move.SetMethod(QuickMethod::Of("Move", &Move));
    // An int takes digits alone, with no sign, while a float also takes dots and commas. A string,
    // as above, takes any run without white space.
    EXPECT_EQ(move.Pattern(), "move (?<arg0>\\d+) (?<arg1>[\\d\\.\\,]+)");

    QuickCommand twice("twice");
    // A try block is used instead of EXPECT_THROW because the text of the error is checked as
    // well.
    try {
        twice.SetMethod(QuickMethod::Of("Twice", &Twice));
        FAIL() << "a double parameter must be refused";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(),
                     "Twice has parameters with unsupported types. You can use only int, float and string.");
    }
}

TEST(QuickCommandTest, ThePatternMatchesAnywhereAndReadsTypedArguments) {
    QuickCommand move("move");
    move.SetMethod(QuickMethod::Of("Move", &Move));
    struct Case {
        std::string line;
        bool matches;
        std::int32_t steps;
        float speed;
    };
    const Case cases[] = {
        {"move 3 1.5", true, 3, 1.5f},
        {"please move 12 2 now", true, 12, 2.0f},
        {"move 1 1,000.5", true, 1, 1000.5f},
        {"move x 1", false, 0, 0},
        {"move 3", false, 0, 0},
    };
    for (const Case& c : cases) {
        const auto arguments = move.Match(c.line);
        // This must stop the test on a mismatch, since the lines below dereference the optional.
        ASSERT_EQ(arguments.has_value(), c.matches) << c.line;
        if (!c.matches) continue;
        // std::get throws if the argument holds another type, so this checks the stored type along
        // with the number. In \"1,000.5\" the comma separates thousands and the result is 1000.5.
        EXPECT_EQ(std::get<std::int32_t>((*arguments)[0]), c.steps) << c.line;
        EXPECT_EQ(std::get<float>((*arguments)[1]), c.speed) << c.line;
    }
    EXPECT_THROW(move.Match("move 99999999999 1"), std::invalid_argument);
    EXPECT_THROW(move.Match("move 1 1.2.3"), std::invalid_argument);
}

TEST(QuickCommandTest, HelpNeedsADescriptionAndShowsTheExampleOnlyWhenGiven) {
    EXPECT_EQ(QuickCommand("ui show", "MainMenu", "Show 'MainMenu' page").Help(),
              "ui show MainMenu - Show 'MainMenu' page");
    EXPECT_EQ(QuickCommand("ui pages", "", "Show all page names").Help(), "ui pages - Show all page names");
    EXPECT_EQ(QuickCommand("ui pages", std::nullopt, "Show all page names").Help(), "ui pages - Show all page names");
    // Without a description there is no help at all, even though an example was given.
    EXPECT_EQ(QuickCommand("secret", "x").Help(), std::nullopt);
}

TEST(QuickCommandTest, TheRegistryRunsTheFirstCommandWhosePatternOccursInTheLine) {
    QuickCommand::Clear();
    QuickCommand::Register(QuickCommand("ui show", "MainMenu", "Show"), QuickMethod::Of("Show", &Show));
    QuickCommand::Register(QuickCommand("noop"), QuickMethod::Of("Nothing", &Nothing));
    QuickCommand::Register(QuickCommand("fail"), QuickMethod::Of("Fails", &Fails));

    EXPECT_EQ(QuickCommand::Execute("ui show  Lobby"), std::nullopt) << "the body's single space is literal";
    EXPECT_EQ(QuickCommand::Execute("then ui show Lobby"), "shown Lobby");
    // A function that returns void answers with an empty text, so a caller can tell it from the
    // empty optional for an unknown line.
    EXPECT_EQ(QuickCommand::Execute("noop"), "");
    EXPECT_EQ(QuickCommand::Execute("unknown"), std::nullopt);
    // Errors thrown by the method pass through Execute, so the caller has to catch them.
    EXPECT_THROW(QuickCommand::Execute("fail now"), std::runtime_error);
    EXPECT_EQ(QuickCommand::Find("ui show")->description, "Show");
    QuickCommand::Clear();
}

TEST(QuickCommandTest, MarkupWrapsColourBoldAndItalicInThatOrder) {
    EXPECT_EQ(ConsoleMarkup::Error("e"), "<color=#FF0000FF><i>e</i></color>");
    EXPECT_EQ(ConsoleMarkup::Success("s"), "<color=#00FF00FF><b>s</b></color>");
    EXPECT_EQ(ConsoleMarkup::Alias("a"), "<color=#00FFFFFF>a</color>");
    EXPECT_EQ(ConsoleMarkup::Warning("w"), "<color=#FFEB04FF><i>w</i></color>");
    // Half of 255 is 127.5, which is cut to 127, or 7F, and not rounded up to 80.
    EXPECT_EQ(ConsoleMarkup::ColorizeText("g", Engine::Color(0.5f, 0.5f, 0.5f, 1)), "<color=#7F7F7FFF>g</color>");
    // With no colour the colour tag is left out altogether, and bold encloses italic.
    EXPECT_EQ(ConsoleMarkup::ColorizeText("plain", std::nullopt, true, true), "<b><i>plain</i></b>");
}

} // namespace
