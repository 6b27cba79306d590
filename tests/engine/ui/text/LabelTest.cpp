/*
 * Checks how rich text is split into spans and how a label measures, wraps, fits, aligns and draws
 * its text. Measuring calls such as GetPreferredHeight answer at once, whereas lastLayout() is
 * read after a geometry() call that has laid the text out. Expected heights are multiples of the
 * font's own line height, so they do not rest on fixed pixel numbers. The span tests use no
 * fixture and therefore also run where the font is missing.
 */
#include "engine/ui/text/Label.h"
#include "engine/ui/text/FontLibrary.h"
#include "engine/ui/text/RichText.h"

#include "tests/engine/ui/UIFixture.h"

namespace {

using namespace Engine;
using namespace Engine::UI;

class LabelTest : public UIFixture {
protected:
    void SetUp() override {
        // The fixture is set up before the skip, and a skip in SetUp keeps the test body from
        // running.
        UIFixture::SetUp();
        if (!Font::Default()) GTEST_SKIP() << "DejaVu Sans is not installed";
    }
    std::shared_ptr<Label> MakeLabel(const std::string& text, Vector2 size = {200, 100}) {
        const auto label = Element("Label", size)->AddComponent<Label>();
        label->SetText(text);
        // The tests below measure line heights at size 20 because of this call.
        label->SetFontSize(20);
        return label;
    }
};

TEST(RichTextTest, TagsBecomeSpans) {
    struct Case {
        const char* text;
        std::vector<TextSpan> spans;
    };
    const Case cases[] = {
        {"plain", {{"plain", false, false, {}, 1}}},
        {"a <b>bold</b> word",
         {{"a ", false, false, {}, 1}, {"bold", true, false, {}, 1}, {" word", false, false, {}, 1}}},
        {"<i><b>both</b></i>", {{"both", true, true, {}, 1}}},
        {"<color=#FF000080>red</color>!",
         {{"red", false, false, Color32{255, 0, 0, 128}, 1}, {"!", false, false, {}, 1}}},
        {"<color=yellow>y</color>", {{"y", false, false, Color32{255, 255, 0, 255}, 1}}},
        {"<size=150%>big</size>", {{"big", false, false, {}, 1.5f}}},
        {"<size=40>px</size>", {{"px", false, false, {}, 2}}},
        {"<align=center>dropped</align>", {{"dropped", false, false, {}, 1}}},
        {"1 < 2 and <unknown> stays", {{"1 < 2 and <unknown> stays", false, false, {}, 1}}},
        {"stray </b> close", {{"stray </b> close", false, false, {}, 1}}},
        {"<color=#zz>bad colour</color>", {{"<color=#zz>bad colour</color>", false, false, {}, 1}}},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.text);
        // The second argument is the base font size that absolute sizes are divided by: <size=40>
        // becomes a scale of 40 / 20 = 2, while 150% is 1.5 whatever the base. Tags that are
        // unknown, unmatched or hold a bad value stay in the text as typed, but <align> is
        // recognised and removed.
        EXPECT_EQ(ParseRichText(entry.text, 20), entry.spans);
    }
}

TEST_F(LabelTest, PreferredHeightOfAWrappedParagraphGrowsByWholeLines) {
    const auto label = MakeLabel("");
    EXPECT_FLOAT_EQ(label->GetPreferredHeight(100), 0) << "no text needs no room";
    const std::string paragraph = "The quick brown fox jumps over the lazy dog while the cat watches";
    label->SetText(paragraph);
    const float line = static_cast<float>(label->font()->LineHeight(20));
    const float unwrapped = label->GetPreferredWidth();
    struct Case {
        float width;
        int lines;
    };
    // Each word is narrower than 110 units at size 20, so no word is cut.
    for (const Case entry : {Case{unwrapped + 1, 1}, Case{unwrapped / 2 + 40, 2}}) {
        SCOPED_TRACE(entry.width);
        EXPECT_FLOAT_EQ(label->GetPreferredHeight(entry.width), line * static_cast<float>(entry.lines));
    }
    const float narrow = label->GetPreferredHeight(110);
    EXPECT_GT(narrow, line * 3);
    // No remainder means that the height is a whole number of lines.
    EXPECT_FLOAT_EQ(std::fmod(narrow, line), 0);
    label->SetLineSpacing(1.5f);
    EXPECT_FLOAT_EQ(label->GetPreferredHeight(unwrapped + 1), line * 1.5f);
    label->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    EXPECT_FLOAT_EQ(label->GetPreferredHeight(10), line * 1.5f) << "overflowing text never wraps";
    label->SetText("one\ntwo");
    // A line break in the text counts even when wrapping is off: two lines at a spacing of 1.5
    // make three line heights.
    EXPECT_FLOAT_EQ(label->GetPreferredHeight(500), line * 3);
}

TEST_F(LabelTest, LongWordsBreakBetweenCharactersAndLinesStayInside) {
    const auto label = MakeLabel("Supercalifragilisticexpialidocious", {60, 200});
    // The layout is recorded while the geometry is built, so this call must come before
    // lastLayout().
    label->geometry();
    const auto& layout = label->lastLayout();
    ASSERT_GT(layout.lines.size(), 2u);
    for (const auto& line : layout.lines) EXPECT_LE(line.width, 60.0f);
}

TEST_F(LabelTest, BestFitPicksTheLargestSizeThatFitsAndTruncationDropsLines) {
    const auto label = MakeLabel("Fit me", {200, 30});
    label->SetResizeTextForBestFit(true);
    label->SetResizeTextMinSize(8);
    label->SetResizeTextMaxSize(80);
    const int fitted = label->fontSizeUsedForBestFit();
    EXPECT_GE(fitted, 8);
    EXPECT_LT(fitted, 30);
    EXPECT_LE(static_cast<float>(label->font()->LineHeight(fitted)), 30.0f);
    // The next larger size must be too tall, which proves that the result is the largest one. That
    // works because the text is short enough for the height of 30, not the width of 200, to be the
    // limit.
    EXPECT_GT(static_cast<float>(label->font()->LineHeight(fitted + 1)), 30.0f);

    // Without best fit the label goes back to size 20 from MakeLabel, where one line fits into 30
    // units and a second does not.
    label->SetResizeTextForBestFit(false);
    label->SetText("one\ntwo\nthree");
    label->geometry();
    EXPECT_EQ(label->lastLayout().lines.size(), 1u) << "only the first line fits 30 units";
    label->SetVerticalOverflow(VerticalWrapMode::Overflow);
    label->geometry();
    EXPECT_EQ(label->lastLayout().lines.size(), 3u);
}

TEST_F(LabelTest, AlignmentPlacesTheTextAndColourTagsAreDrawn) {
    const auto label = MakeLabel("<color=#00FF00>Go</color>", {200, 100});
    label->SetAlignment(TextAnchor::LowerRight);
    const auto& quad = label->geometry().vertices();
    // Two letters give one quad, since the whole text is drawn into a texture. The tag's colour is
    // therefore looked for in the pixels further down and not in the vertices.
    ASSERT_EQ(quad.size(), 4u);
    // The label is 200 x 100 around its centre, so its edges lie at -100 and 100 across and at -50
    // and 50 up. The quad must touch the edges its alignment names.
    EXPECT_FLOAT_EQ(quad[1].position.x, 100);
    EXPECT_FLOAT_EQ(quad[0].position.y, -50);
    label->SetAlignment(TextAnchor::UpperLeft);
    EXPECT_FLOAT_EQ(label->geometry().vertices()[0].position.x, -100);
    EXPECT_FLOAT_EQ(label->geometry().vertices()[2].position.y, 50);
    const auto texture = label->mainTexture();
    bool green = false;
    // Only nearly opaque pixels count, which leaves out the faint edges of the letters.
    for (const Color32 pixel : texture->pixels()) green = green || (pixel.g == 255 && pixel.r == 0 && pixel.a > 200);
    EXPECT_TRUE(green);
}

TEST_F(LabelTest, FontsPerLanguageFollowTheCurrentLanguage) {
    const auto serif = FontLibrary::Find("DejaVuSerif");
    if (!serif) GTEST_SKIP() << "DejaVu Serif is not installed";
    const auto names = FontLibrary::Names();
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    const auto label = MakeLabel("Hello");
    label->SetFontForLanguage("German", serif);
    Label::SetLanguage("English");
    // No font was given for English, so the label falls back to the default font.
    EXPECT_EQ(label->font(), Font::Default());
    Label::SetLanguage("German");
    EXPECT_EQ(label->font(), serif);
    EXPECT_TRUE(label->IsVerticesDirty());
    // The language belongs to the class and not to one label, so German would otherwise stay set
    // for tests that run later in the same process.
    Label::SetLanguage("");
}

} // namespace
