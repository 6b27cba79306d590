/*
 * Checks how a LabelFormat turns a template into the text of the label beside it. Placeholders
 * take values set by code, names after an at sign are read from ReferenceValues, and a localized
 * template is first looked up by its key. The text is written when the object wakes, in the frame
 * after a value was set, and on UIRefresh::Invoke. The tests also cover the reference registry
 * itself and the choice of a font by language; both registries are static, so the fixture clears
 * them around each test.
 */
#include "framework/ui/labels/LabelFormat.h"

#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/text/FontLibrary.h"
#include "engine/ui/text/Label.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/serialization/localization/LanguageContent.h"
#include "framework/serialization/localization/Localization.h"
#include "framework/serialization/stores/GameSettings.h"
#include "framework/ui/labels/ReferenceValues.h"
#include "tests/framework/ui/UIFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Korvane::UI::LabelFormat;
using Korvane::UI::ReferenceValues;

class LabelFormatTest : public UITesting::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        ReferenceValues::Reset();
        Korvane::Localizations::Localization::Reset();
    }
    void TearDown() override {
        // Providers registered by the tests refer to their local variables, which are gone by now,
        // so they are dropped here without being called.
        ReferenceValues::Reset();
        Korvane::Localizations::Localization::Reset();
        UIFixture::TearDown();
    }
    /// A label with a format on an active object; the format is set up before the object wakes.
    std::shared_ptr<LabelFormat> Format(const std::string& format, bool localized = false) {
        auto object = Engine::GameObject::CreateWithRectTransform("Text");
        // While the object is inactive its components do not wake one by one. On activation the
        // provider finds both its label and its template ready and writes the text at once.
        object->SetActive(false);
        label = object->AddComponent<Engine::UI::Label>();
        auto provider = std::make_shared<LabelFormat>();
        provider->localized = localized;
        (localized ? provider->localizationKey : provider->format) = format;
        object->AddComponent(provider);
        object->SetActive(true);
        return provider;
    }
    // The label made by the latest call to Format; each call replaces it.
    std::shared_ptr<Engine::UI::Label> label;
};

TEST_F(LabelFormatTest, TemplatesPlaceholdersAndReferenceValuesMakeTheText) {
    int lives = 4;
    // A loader runs during Initialize, so what it adds survives. A plain Add made before
    // Initialize would be lost when the values are rebuilt.
    ReferenceValues::RegisterLoader(
        [&lives] { ReferenceValues::Add<std::int32_t>("Lives", [&lives] { return lives; }); });
    ReferenceValues::RegisterValue<std::string>("Name", [] { return std::string("Ann"); });
    ReferenceValues::RegisterValue<float>("Speed", [] { return 1.5f; });
    // The return type has to be spelled out, because a lambda that only throws would be deduced to
    // return nothing.
    ReferenceValues::RegisterValue<std::int32_t>("Broken", []() -> std::int32_t { throw std::runtime_error("no"); });
    ReferenceValues::Initialize();
    Korvane::Localizations::Localization::content(
        Korvane::Localizations::LanguageContent::Create({{"menu.level", "Level {level} of {count}"}}));

    struct Case {
        std::string name;
        std::string format;
        bool localized;
        // A value of none is not the same as no entry: the first removes the placeholder, while
        // the second leaves its name in the text.
        std::vector<std::pair<std::string, std::optional<std::string>>> set;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"a placeholder never set shows its name", "Level {level}", false, {}, "Level level"},
        {"a set placeholder shows its value", "Level {level}", false, {{"level", "3"}}, "Level 3"},
        {"every occurrence is replaced", "{a}+{a}={b}", false, {{"a", "1"}, {"b", "2"}}, "1+1=2"},
        {"a value of none removes the placeholder", "A{gap}B", false, {{"gap", std::nullopt}}, "AB"},
        {"values the template lacks change nothing", "Plain", false, {{"other", "x"}}, "Plain"},
        {"[nl] breaks the line", "first[nl]second", false, {}, "first\nsecond"},
        {"an at sign reads a reference value", "Lives: {@Lives}", false, {}, "Lives: 4"},
        {"reference texts are invariant", "{@Name} at {@Speed}", false, {}, "Ann at 1.5"},
        {"an unknown reference shows zero", "{@Coins} coins", false, {}, "0 coins"},
        {"a throwing provider shows nothing", "[{@Broken}]", false, {}, "[]"},
        {"a localized template comes from the table", "menu.level", true, {{"level", "2"}}, "Level 2 of count"},
        {"a key the table lacks shows itself", "menu.missing", true, {}, "menu.missing"},
        {"words outside the pattern stay", "{not a word} {ok}", false, {}, "{not a word} ok"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const auto provider = Format(test.format, test.localized);
        // The label has already written its text once by now, so these values show only after the
        // Frame below.
        for (const auto& [name, value] : test.set) provider->Set(name, value);
        Frame();
        EXPECT_EQ(label->text(), test.expected);
        // Removes the label before the next case, so that each frame has just one label to write.
        Engine::GameObject::DestroyImmediate(provider->gameObject());
    }
}

TEST_F(LabelFormatTest, AValueSetByCodeShowsFromTheNextFrameOnAndReferencesAreReadAtEachRewrite) {
    int lives = 5;
    ReferenceValues::Add<std::int32_t>("Lives", [&lives] { return lives; });
    const auto provider = Format("Level {level}, {@Lives} lives");
    EXPECT_EQ(label->text(), "Level level, 5 lives") << "an enabled label writes at once";
    provider->Set("level", "3");
    // Set only marks the label as dirty. The two calls lead to one rewrite in the next frame,
    // which shows the last value, 4.
    provider->Set("level", "4");
    EXPECT_EQ(label->text(), "Level level, 5 lives");
    EXPECT_TRUE(provider->dirty());
    // Changed between Set and the frame: the reference is read when the text is written, so the
    // label shows 2 and not the 5 of the time Set was called.
    lives = 2;
    Frame();
    EXPECT_EQ(label->text(), "Level 4, 2 lives");
    EXPECT_FALSE(provider->dirty());
    lives = 1;
    Frame();
    EXPECT_EQ(label->text(), "Level 4, 2 lives") << "a clean label is not rewritten";
    // A changed reference does not mark the label as dirty, so Invoke is what makes it read again,
    // and it writes without waiting for a frame.
    Korvane::UI::UIRefresh::Invoke();
    EXPECT_EQ(label->text(), "Level 4, 1 lives");
}

TEST_F(LabelFormatTest, ReferenceValuesReportTypesAndARebuildKeepsOnlyDeclaredOnes) {
    // RegisterValue only declares a value for the next initialisation, while Add makes it
    // available at once. The checks on both come before Keys, which initialises and so changes the
    // answers.
    ReferenceValues::RegisterValue<std::int32_t>("Stars", [] { return 3; });
    ReferenceValues::Add<bool>("Later", [] { return true; });
    ReferenceValues::Add<bool>("", [] { return true; });
    EXPECT_EQ(ReferenceValues::GetType("Later"), std::type_index(typeid(bool)));
    EXPECT_FALSE(ReferenceValues::GetType("Stars")) << "declared values join at initialisation";
    // An unknown name yields a 32-bit integer zero, not an empty value. The cast has to name
    // exactly that type, or it would throw.
    EXPECT_EQ(std::any_cast<std::int32_t>(ReferenceValues::Get("Nothing")), 0);
    const auto records = ReferenceValues::Keys();
    ASSERT_EQ(records.size(), 1u) << "Keys initialises first; values added before are lost";
    EXPECT_EQ(records[0].name, "Stars");
    EXPECT_EQ(records[0].text, "3");
    EXPECT_EQ(ReferenceValues::keys(), std::vector<std::string>{"Stars"});
}

TEST_F(LabelFormatTest, FontEntriesAreFoundByLanguage) {
    const auto provider = Format("x");
    provider->SetFontData(Korvane::Localizations::Language::English);
    // The language already has an entry, so the repeated call adds none. With the entry pushed
    // below the list holds two.
    provider->SetFontData(Korvane::Localizations::Language::English);
    provider->font_data.push_back({2, Korvane::Localizations::Language::Unknown});
    EXPECT_EQ(provider->font_data.size(), 2u);
    // This is the position in the list, 1, while GetFontIdx returns the font index stored there,
    // 2. No language has been launched in this test, so the entry for Unknown is the one in use.
    EXPECT_EQ(provider->GetFontDataIdx(Korvane::Localizations::Language::Unknown), 1);
    EXPECT_EQ(provider->GetFontIdx(), 2);
    // The template is given directly and not by key, so there is no key to report.
    EXPECT_EQ(provider->GetLocalizationKeys(), std::vector<std::string>{});
}

TEST_F(LabelFormatTest, ALabelTakesTheLocalizationsFontOfItsEntryForTheCurrentLanguage) {
    using Korvane::Localizations::Language;
    using Korvane::Localizations::Localization;
    Korvane::Coroutines::GlobalCoroutine::Run(Korvane::Serialization::GameSettings::Load({}));
    // Loading runs as a coroutine and needs frames to finish. The check below ends the test if the
    // settings are not there for the launch that follows.
    Frames(2);
    ASSERT_TRUE(Korvane::Serialization::GameSettings::Instance());
    // The launch may have nothing left to run, in which case it returns no coroutine.
    if (auto step = Localization::OnLaunch()) Korvane::Coroutines::GlobalCoroutine::Run(std::move(*step));
    Frames(2);
    // The cases below pair English entries with German ones, so they only mean something if
    // English is the current language.
    ASSERT_EQ(Localization::language(), Language::English);
    const auto& fonts = Localization::fonts();
    const auto serif = std::find(fonts.begin(), fonts.end(), "DejaVuSerif");
    ASSERT_NE(serif, fonts.end()) << "the launch lists the fonts labels can take";
    // The position is looked up because entries name a font by its index in the launch's list, and
    // this test does not fix the order of that list.
    const std::string serifIndex = std::to_string(serif - fonts.begin());

    struct Case {
        std::string name;
        // Language and font index pairs, separated by commas; each pair becomes one font_data
        // field.
        std::string entries;
        std::string font;
    };
    const std::vector<Case> cases = {
        {"an entry for the language chooses the font", "German=0,English=" + serifIndex, "DejaVuSerif"},
        {"no entry for the language keeps the template's font", "German=" + serifIndex, "DejaVuSans-Bold"},
        {"an index outside the list keeps it too", "English=100000", "DejaVuSans-Bold"},
    };
    for (const Case& test : cases) {
        auto object = Engine::GameObject::CreateWithRectTransform("Title");
        object->SetActive(false);
        const auto text = object->AddComponent<Engine::UI::Label>();
        // The template's font, which the label must keep whenever no entry applies.
        text->SetFont(Engine::UI::FontLibrary::Find("DejaVuSans-Bold"));
        const auto provider = std::make_shared<LabelFormat>();
        Engine::FieldValues fields{{"format", "Play"}};
        std::size_t index = 0;
        for (std::size_t start = 0; start <= test.entries.size();) {
            // Without a further comma, find returns its largest value and min turns that into the
            // length. For "German=0,English=5" the pieces are 0 to 8 and 9 to 18; start then
            // becomes 19, past the length of 18, and the loop ends.
            const std::size_t end = std::min(test.entries.find(',', start), test.entries.size());
            fields.Set("font_data." + std::to_string(index++), test.entries.substr(start, end - start));
            start = end + 1;
        }
        // The fields are in place before the object wakes, since the font and the text are checked
        // right after activation with no frame between.
        provider->SetFields(fields);
        object->AddComponent(provider);
        object->SetActive(true);
        EXPECT_EQ(text->text(), "Play") << test.name;
        EXPECT_EQ(Engine::UI::FontLibrary::NameOf(text->font()), test.font) << test.name;
    }
    // The index outside the list left the font alone but is still reported, with the object and
    // the language named.
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "LabelFormat on Title (English): No font at index 100000"));
}

} // namespace
