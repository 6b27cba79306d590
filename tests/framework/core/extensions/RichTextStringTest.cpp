/*
 * Pins the exact markup that the rich text helpers build, character by character, since a text
 * renderer reads these tags literally. The first test covers tags around or in place of a text,
 * the second covers plain additions such as separators, brackets, signs and shortening.
 */
#include "framework/core/extensions/RichTextString.h"

#include <gtest/gtest.h>

namespace {

using Korvane::Extensions::Bracket;
using Korvane::Extensions::RichTextString;

TEST(RichTextStringTest, Tags) {
    // The colour is written as red, green, blue and alpha, two hex digits each, so an opaque red
    // ends in FF.
    EXPECT_EQ(RichTextString::Colorize("x", Engine::Color::red()), "<color=#FF0000FF>x</color>");
    EXPECT_EQ(RichTextString::Align("t", "Center"), "<align=center>t</align>");
    EXPECT_EQ(RichTextString::Monospace("t", 0.5f), "<mspace=0.5em>t</mspace>");
    EXPECT_EQ(RichTextString::Scale("t", 1.5f), "<size=150%>t</size>");
    EXPECT_EQ(RichTextString::Scale("t", 0.125f), "<size=12%>t</size>"); // 12.5 goes to the even 12
    EXPECT_EQ(RichTextString::Bold("t") + RichTextString::Italic("t") + RichTextString::Underline("t") +
                  RichTextString::Strikethrough("t"),
              "<b>t</b><i>t</i><u>t</u><s>t</s>");
    EXPECT_EQ(RichTextString::AsInlineSprite("coin"), "<sprite name=\"coin\">");
    EXPECT_EQ(RichTextString::AsInlineSpriteTint("coin"), "<sprite name=\"coin\" tint>");
    // A colour given as text is used as it stands, with just the # put before it.
    EXPECT_EQ(RichTextString::AsInlineSpriteColor("coin", "00FF00FF"), "<sprite name=\"coin\" color=#00FF00FF>");
    EXPECT_EQ(RichTextString::AsInlineSpriteColor("coin", Engine::Color::blue()),
              "<sprite name=\"coin\" color=#0000FFFF>");
    EXPECT_EQ(RichTextString::HyperLinkURL("go", "https://example.org"), "<a href=\"https://example.org\">go</a>");
    const std::pair<std::string, std::string> attributes[] = {{"id", "1"}, {"class", "c"}};
    EXPECT_EQ(RichTextString::HyperLink("go", attributes), "<a id=\"1\" class=\"c\">go</a>");
}

TEST(RichTextStringTest, Decorations) {
    // The separator appears between two texts, so an empty first text gives y and not ", y".
    EXPECT_EQ(RichTextString::Add("", "y", ", "), "y");
    EXPECT_EQ(RichTextString::Add("x", "y", ", "), "x, y");
    // The last row casts 7, which is none of the four brackets listed above it, and expects the
    // text back unchanged.
    const struct {
        Bracket bracket;
        const char* expected;
    } brackets[] = {{Bracket::Round, "(x)"},
                    {Bracket::Box, "[x]"},
                    {Bracket::Curly, "{x}"},
                    {Bracket::Angle, "<x>"},
                    {static_cast<Bracket>(7), "x"}};
    for (const auto& c : brackets) EXPECT_EQ(RichTextString::Brackets("x", c.bracket), c.expected);
    // Zero is not positive and gets no plus.
    EXPECT_EQ(RichTextString::PlusIfPossitive(0), "0");
    EXPECT_EQ(RichTextString::PlusIfPossitive(3), "+3");
    EXPECT_EQ(RichTextString::PlusIfPossitive(-2), "-2");
    EXPECT_EQ(RichTextString::PlusIfPossitive(0.5f, "0.0"), "+0.5");
    EXPECT_EQ(RichTextString::PlusIfPossitive(0.0f), "0");
    EXPECT_EQ(RichTextString::PlusIfPossitive(-1.25f), "-1.25");
    // The limit counts the kept characters without the dots: 4 gives a result of 7.
    EXPECT_EQ(RichTextString::Ellipsis("0123456789", 4), "0123...");
    EXPECT_EQ(RichTextString::Ellipsis("abc", 3), "abc");
    // A limit of 0 turns shortening off.
    EXPECT_EQ(RichTextString::Ellipsis("abc", 0), "abc");
    // Each pair of bytes is one UTF-8 character, so a limit of 2 keeps four bytes; counting bytes
    // would keep one character.
    EXPECT_EQ(RichTextString::Ellipsis("\xC3\xA9\xC3\xA9\xC3\xA9", 2), "\xC3\xA9\xC3\xA9...");
}

} // namespace
