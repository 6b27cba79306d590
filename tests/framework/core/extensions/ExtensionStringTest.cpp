// libstdc++ 12's <regex> trips a false maybe-uninitialized warning with optimisation and sanitizers.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

#include "framework/core/extensions/ExtensionString.h"
#include "framework/core/diagnostics/Exceptions.h"
#include "framework/core/values/Int2.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using Korvane::FormatException;
using Korvane::NullReferenceException;
using Korvane::Extensions::ExtensionString;

// A space goes in where a capital follows a small letter. Runs of capitals stay together, so
// "myURLValue" is split once only, and a digit before a capital, as in "a1B", makes no split.
TEST(ExtensionStringTest, NameFormat) {
    const struct {
        const char* name;
        const char* expected;
    } cases[] = {{"levelScriptOrdered", "Level Script Ordered"},
                 {"", ""},
                 {"x", "X"},
                 {"HTMLParser", "HTMLParser"},
                 {"myURLValue", "My URLValue"},
                 {"already Spaced", "Already Spaced"},
                 {"a1B", "A1B"}};
    for (const auto& c : cases) EXPECT_EQ(ExtensionString::NameFormat(c.name), c.expected) << c.name;

    // The last argument turns the spacing on or off; the suffix is cut in both cases.
    EXPECT_EQ(ExtensionString::NameFormat("EmitBombsNode", "", "Node", true), "Emit Bombs");
    EXPECT_EQ(ExtensionString::NameFormat("EmitBombsNode", "", "Node", false), "EmitBombs");
    EXPECT_EQ(ExtensionString::NameFormat("uiPageView", "ui", "View", true), "Page");
    EXPECT_EQ(ExtensionString::NameFormat("Node", "", "Node", true), "");
    EXPECT_EQ(ExtensionString::NameFormat("", "a", "b", true), "");
    // Prefix and suffix overlapping in a short name: the suffix is looked for in what is left.
    EXPECT_EQ(ExtensionString::NameFormat("AB", "AB", "B", true), "");
    // Cutting the prefix "AB" leaves "B", which is then cut as the suffix.
    EXPECT_EQ(ExtensionString::NameFormat("ABB", "AB", "B", true), "");
    EXPECT_EQ(ExtensionString::FirstCharToUppercase("ok"), "Ok");
    EXPECT_EQ(ExtensionString::FirstCharToUppercase(""), "");
    EXPECT_TRUE(ExtensionString::IsNullOrEmpty(std::optional<std::string>()));
    EXPECT_TRUE(ExtensionString::IsNullOrEmpty(std::optional<std::string>("")));
    EXPECT_FALSE(ExtensionString::IsNullOrEmpty(std::string_view("a")));
}

TEST(ExtensionStringTest, Join) {
    // A missing text joins as an empty one but keeps its separators, hence the two commas in a
    // row.
    const std::vector<std::optional<std::string>> texts{"a", std::nullopt, "c"};
    EXPECT_EQ(ExtensionString::Join(texts, ", "), "a, , c");
    EXPECT_EQ(ExtensionString::Join(std::vector<int>{1, 2, 3}, ""), "123");
    EXPECT_EQ(ExtensionString::Join(std::vector<int>{}, ","), "");
    // Floats are written with at most seven significant digits, so a third ends after seven
    // threes.
    EXPECT_EQ(ExtensionString::Join(std::vector<float>{0.5f, 1.0f / 3.0f}, ";"), "0.5;0.3333333");
    const std::vector<Korvane::Utilities::int2> cells{{1, 2}, Korvane::Utilities::int2::Null};
    EXPECT_EQ(ExtensionString::Join(cells, " "), "(1, 2) null");
}

TEST(ExtensionStringTest, FormatTextPlaceholdersAndAlignment) {
    EXPECT_EQ(ExtensionString::FormatText("{0} of {1}", 3, "five"), "3 of five");
    // A positive width pads on the left and a negative one on the right: 42 in five places gets
    // three spaces before it.
    EXPECT_EQ(ExtensionString::FormatText("[{0,5}|{1,-4}]", 42, "ab"), "[   42|ab  ]");
    // The difference of two chars is an int, so this prints 0 and not a character. A placeholder
    // may be used again and out of order.
    EXPECT_EQ(ExtensionString::FormatText("{1}{0}{1}", 'x' - 'x', true), "True0True");
    EXPECT_EQ(ExtensionString::FormatText("{{0}} {0}", 7), "{0} 7");
    // 1.25 is exact in binary, so this is a true tie, and it rounds away from zero. The three
    // characters of "1.3" already fill the width.
    EXPECT_EQ(ExtensionString::FormatText("{0,3:0.0}", 1.25f), "1.3");
    EXPECT_EQ(ExtensionString::FormatText("{ 0 , 4 }", 1), "   1");
    EXPECT_EQ(ExtensionString::FormatText("no placeholders"), "no placeholders");
    EXPECT_EQ(ExtensionString::FormatText("{0}", std::optional<int>()), "");
    // The letter takes two bytes but counts as one character, so two spaces are needed to reach
    // three.
    EXPECT_EQ(ExtensionString::FormatText("{0,-3}|", "\xC3\xA9"), "\xC3\xA9  |"); // width counts characters
}

TEST(ExtensionStringTest, FormatTextRejectsMalformedText) {
    // One argument is passed, so index 1 is out of range and is refused in the same way as broken
    // syntax.
    for (const char* text : {"{0", "{", "}", "{a}", "{0,}", "{0:x{}", "{1}", "{-1}"})
        EXPECT_THROW(ExtensionString::FormatText(text, 5), FormatException) << text;
}

TEST(ExtensionStringTest, IntegerFormats) {
    // Hexadecimal shows the two's complement at the argument's own width: eight digits for an int
    // here, sixteen for the 64-bit value below.
    EXPECT_EQ(ExtensionString::FormatText("{0:X2}|{1:x}|{2:X}", 10, 255, -1), "0A|ff|FFFFFFFF");
    // The four digits of D4 do not count the sign, so -42 becomes -0042.
    EXPECT_EQ(ExtensionString::FormatText("{0:D4}|{1:D}", -42, 7), "-0042|7");
    EXPECT_EQ(ExtensionString::FormatText("{0:0.00}|{1:N0}", 5, 1000), "5.00|1,000");
    EXPECT_EQ(ExtensionString::FormatText("{0}", std::int64_t{-9000000000}), "-9000000000");
    EXPECT_EQ(ExtensionString::FormatText("{0:X}", std::int64_t{-1}), "FFFFFFFFFFFFFFFF");
}

TEST(ExtensionStringTest, Replace) {
    const auto bracket = [](std::string_view match) { return "<" + std::string(match) + ">"; };
    EXPECT_EQ(ExtensionString::Replace("a1b22c", std::optional<std::string>("\\d+"), bracket), "a<1>b<22>c");
    EXPECT_EQ(ExtensionString::Replace("abc", std::optional<std::string>("\\d+"), bracket), "abc");
    // Empty input gives no value at all, while text without a match comes back unchanged.
    EXPECT_EQ(ExtensionString::Replace("", std::optional<std::string>("\\d+"), bracket), std::nullopt);
    const std::regex words("[a-z]+");
    // With a pointer to a ready regex, the callback may take the whole match object instead of its
    // text.
    EXPECT_EQ(ExtensionString::Replace("ab cd", &words,
                                       [](const std::cmatch& match) { return std::to_string(match.length()); }),
              "2 2");
    // A missing pattern and an empty callback are both refused, and the exception text names the
    // argument at fault.
    try {
        ExtensionString::Replace("x", std::optional<std::string>(), bracket);
        FAIL();
    } catch (const NullReferenceException& error) {
        EXPECT_STREQ(error.what(), "regex");
    }
    try {
        ExtensionString::Replace("x", &words, std::function<std::string(std::string_view)>());
        FAIL();
    } catch (const NullReferenceException& error) {
        EXPECT_STREQ(error.what(), "replace");
    }
}

TEST(ExtensionStringTest, CheckSumOverUtf16CodeUnits) {
    // The length is given apart from the text because one case holds a zero byte, at which a plain
    // C string would end. Lengths count bytes while the sum runs over UTF-16 units: the five-byte
    // case has three units, and the last four-byte case is a surrogate pair of two.
    const struct {
        const char* text;
        std::size_t length;
        std::int64_t checksum;
    } cases[] = {{"", 0, 12345},      {"abc", 3, 32569},
                 {"Chip", 4, 11038},  {"\xC3\xA9t\xC3\xA9", 5, 23261},
                 {"a\0b", 3, -20250}, {"\xF0\x9F\x98\x80", 4, 28738}};
    for (const auto& c : cases)
        EXPECT_EQ(ExtensionString::CheckSum(std::string_view(c.text, c.length)), c.checksum) << c.text;
    // A broken sequence reads as the replacement character, the same on every run.
    EXPECT_EQ(ExtensionString::CheckSum("\xFF"), ExtensionString::CheckSum("\xEF\xBF\xBD"));
    // A three-byte sequence cut off after two bytes counts as one replacement character, not two.
    EXPECT_EQ(ExtensionString::CheckSum("\xE2\x82"), ExtensionString::CheckSum("\xEF\xBF\xBD"));
}

} // namespace
