/*
 * Runs the localization launch step against small language files and a faked device locale, then
 * checks which language is chosen, what a key is shown as and how often listeners hear of a load.
 * The fixture writes tables for three languages; a test adds the list file naming the shipped ones
 * and calls Launch once for each simulated run of the application. Localization is process-wide
 * state, so SetUp, Launch and TearDown reset it; what links two runs is the saved settings and the
 * files on disk.
 */
#include "tests/framework/serialization/StorageFixture.h"

#include "engine/platform/Debug.h"
#include "engine/platform/SystemLocale.h"
#include "framework/debug/console/QuickCommand.h"
#include "framework/serialization/localization/Localization.h"
#include "framework/serialization/localization/LocalizedText.h"

namespace {

using namespace StorageTest;
using namespace Korvane::Localizations;

// Builds the text of a language file from key and text pairs. Both are pasted in without escaping,
// so neither may hold a quote or a backslash.
std::string LanguageFile(const std::vector<std::pair<std::string, std::string>>& pairs) {
    std::string text = " {\n\t\"type\":\"Korvane.Localizations.LanguageContent\",\n\t\"content\":{\n";
    for (std::size_t index = 0; index < pairs.size(); ++index)
        text += std::string(index ? ",\n" : "") + "\t\t\"" + pairs[index].first + "\":\"" + pairs[index].second + "\"";
    return text + "\n\t}\n}";
}

class LocalizationTest : public StorageFixture {
protected:
    // No list.ks is written here: tests that need one write it before Launch, because the list
    // decides which of the three tables can be chosen.
    void SetUp() override {
        StorageFixture::SetUp();
        Localization::Reset();
        Engine::SystemLocale::SetOverride("en_US.UTF-8");
        WriteFile(content / "Languages/English.ks", LanguageFile({{"Pages/Settings/title", "Settings"}}));
        WriteFile(content / "Languages/French.ks", LanguageFile({{"Pages/Settings/title", "Réglages"}}));
        WriteFile(content / "Languages/German.ks", LanguageFile({{"Pages/Settings/title", "Einstellungen"}}));
        refreshes = 0;
        // The handler captures this, and the subscription outlives the Reset inside Launch. One
        // token therefore counts loads across several runs, and it has to be removed before the
        // fixture goes.
        refreshToken = Localization::OnLanguageLoaded().Add([this] { ++refreshes; });
    }
    void TearDown() override {
        Localization::OnLanguageLoaded().Remove(refreshToken);
        Localization::Reset();
        Engine::SystemLocale::SetOverride({});
        StorageFixture::TearDown();
    }
    // One run of the application (the previous one quits first): settings loaded, then the
    // localization launch step.
    void Launch() {
        // Flush comes before the reset, since a choice still held in memory would be lost with the
        // instance and the next run could not find it.
        if (GameSettings::Instance()) GameSettings::Instance()->Flush();
        GameSettings::Reset();
        Localization::Reset();
        Korvane::Utilities::OnceAccess::Reset();
        Complete(GameSettings::Load("Wq7LpZ3xKb9NdT2vRm5Y"));
        if (auto step = Localization::OnLaunch()) Complete(std::move(*step));
        Frame();
    }
    int refreshes = 0;
    std::uint64_t refreshToken = 0;
};

TEST_F(LocalizationTest, TheDeviceLanguageIsChosenOnceAndKept) {
    WriteFile(content / "Languages/list.ks", "English,French");
    Engine::SystemLocale::SetOverride("fr_FR.UTF-8");
    Launch();
    EXPECT_EQ(Localization::language(), Language::French);
    EXPECT_EQ(Localization::localized("Pages/Settings/title"), "Réglages");
    EXPECT_EQ(Localization::defaultLanguage(), Language::English);
    // The second run starts on an English device with English as the default, so French can come
    // only from the settings saved by the first run.
    Engine::SystemLocale::SetOverride("en_GB.UTF-8");
    Launch();
    EXPECT_EQ(Localization::language(), Language::French) << "the saved choice wins over the device";
    EXPECT_EQ(refreshes, 2);
}

TEST_F(LocalizationTest, WithoutEnglishTheFirstListedLanguageIsTheDefault) {
    // Names are trimmed and kept in list order. Klingon is dropped because it is no known
    // language, while Unknown stays because it is a member of the enum. The English device is not
    // in the list, so German, the first entry, is used.
    WriteFile(content / "Languages/list.ks", " German ,  French, Klingon,Unknown");
    Launch();
    EXPECT_EQ(LanguageContent::GetSupportedLanguages(),
              (std::vector<Language>{Language::German, Language::French, Language::Unknown}));
    EXPECT_EQ(Localization::defaultLanguage(), Language::German);
    EXPECT_EQ(Localization::language(), Language::German);
    EXPECT_EQ(Localization::localized("Pages/Settings/title"), "Einstellungen");
}

TEST_F(LocalizationTest, ASavedChoiceNoLongerShippedFallsBackToTheDefault) {
    WriteFile(content / "Languages/list.ks", "English,French");
    Engine::SystemLocale::SetOverride("fr_FR.UTF-8");
    Launch();
    // The device still reports French, so neither the saved nor the device language is in the
    // shortened list and the default remains.
    WriteFile(content / "Languages/list.ks", "English");
    Launch();
    EXPECT_EQ(Localization::language(), Language::English);
}

TEST_F(LocalizationTest, LearningALanguageLoadsRefreshesAndIsKept) {
    WriteFile(content / "Languages/list.ks", "English,French,German");
    Launch();
    EXPECT_EQ(refreshes, 1);
    Complete(Localization::LearnLanguage(Language::English));
    EXPECT_EQ(refreshes, 1) << "the current language again does nothing";
    Complete(Localization::LearnLanguage(Language::German));
    EXPECT_EQ(refreshes, 2);
    EXPECT_EQ(Localization::localized("Pages/Settings/title"), "Einstellungen");
    EXPECT_EQ(Localization::GetLanguageCode(), "DE");
    Complete(Localization::LearnLanguage(Language::French));
    EXPECT_EQ(Localization::GetLanguageCode(), "DE") << "fixed at its first use";
    Launch();
    EXPECT_EQ(Localization::language(), Language::French);
}

TEST_F(LocalizationTest, MissingKeysAndFilesShowTheKey) {
    // Spanish is listed but has no file. Learning it still installs a table marked Spanish, and a
    // lookup there returns the key instead of text left over from English.
    WriteFile(content / "Languages/list.ks", "English,Spanish");
    Launch();
    EXPECT_EQ(Localization::localized("Popups/Missing/title"), "Popups/Missing/title");
    Complete(Localization::LearnLanguage(Language::Spanish));
    ASSERT_TRUE(Localization::content());
    EXPECT_EQ(Localization::content()->language, Language::Spanish);
    EXPECT_EQ(Localization::localized("Pages/Settings/title"), "Pages/Settings/title");

    // A repeated key keeps its last value, an empty text still counts as a key, and an entry
    // without a key is skipped.
    const auto table = LanguageContent::Load(
        " {\n\t\"content\":{\n\t\t\"a\":\"first\",\n\t\t\"b\":\"\",\n\t\t\"a\":\"last\",\n\t\t\"keyless\"\n\t}\n}",
        Language::English, false);
    EXPECT_EQ((*table)["a"], "last");
    EXPECT_TRUE(table->HasKey("b"));
    EXPECT_FALSE(table->HasKey("keyless"));
    EXPECT_EQ(LanguageContent::Load("", Language::English, false), nullptr);
    EXPECT_EQ((*LanguageContent::CreateEmpty({"x/y"}))["x/y"], "x/y");
}

TEST_F(LocalizationTest, AMissingOrEmptyListLoadsNoTable) {
    // The cast gives the braced list one element type, which a bare nullptr would prevent. The
    // null pass must come first, because the file written by a later pass stays on disk.
    for (const char* list : {static_cast<const char*>(nullptr), "", " Klingon , "}) {
        if (list) WriteFile(content / "Languages/list.ks", list);
        Engine::LogCapture log;
        Launch();
        EXPECT_EQ(Localization::content(), nullptr);
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, "names no language"));
        EXPECT_EQ(Korvane::Console::QuickCommand::Execute("localize test"),
                  Korvane::Console::ConsoleMarkup::Error("No language is loaded"));
    }
}

TEST_F(LocalizationTest, LocalizedTextIsFixedOrAKey) {
    LocalizedText fixed;
    fixed.text = "Hello";
    fixed.key = "kept";
    EXPECT_EQ(
        Serializator::ToTextData(fixed),
        " {\n\t\"type\":\"Korvane.Localizations.LocalizedText\",\n\t\"localized\":\"0\",\n\t\"text\":\"Hello\"\n}");
    LocalizedText read;
    // A fixed text is written without its key, so reading leaves "before" in place instead of
    // replacing it with "kept" or clearing it.
    read.key = "before";
    Serializator::FromTextData(read, Serializator::ToTextData(fixed));
    EXPECT_EQ(read.text, "Hello");
    EXPECT_EQ(read.key, "before");
    EXPECT_TRUE(read.GetLocalizationKeys().empty());

    LocalizedText keyed;
    keyed.localized = true;
    keyed.key = "Pages/Settings/title";
    EXPECT_EQ(keyed.GetText(), "Pages/Settings/title") << "no table yet: the key";
    WriteFile(content / "Languages/list.ks", "English");
    Launch();
    EXPECT_EQ(keyed.GetText(), "Settings");
    EXPECT_EQ(Localization::CollectKeys(std::vector<LocalizedText>{fixed, keyed}),
              std::vector<std::string>{"Pages/Settings/title"});
    EXPECT_EQ(Korvane::Console::QuickCommand::Execute("localize Pages/Settings/title"),
              Korvane::Console::ConsoleMarkup::Alias("Settings"));
}

TEST_F(LocalizationTest, TheShippedLanguagesRead) {
    // Switches to the content in the build folder, so the files read here are not the ones written
    // by SetUp.
    Engine::ApplicationPaths::SetContentFolder(std::filesystem::path(KMT_BINARY_DIR) / "content");
    EXPECT_EQ(LanguageContent::GetSupportedLanguages(), (std::vector<Language>{Language::English, Language::German}));
    for (const Language language : {Language::English, Language::German}) {
        const auto table = LanguageContent::LoadFast(language, false);
        ASSERT_TRUE(table) << ToName(language);
        for (const char* key : {"Pages/Settings/title", "Popups/Error/title", "Popups/Rename/enter"})
            EXPECT_TRUE(table->HasKey(key)) << ToName(language) << " " << key;
    }
}

TEST_F(LocalizationTest, LanguageNamesCodesAndSystemLanguages) {
    // The misspelt name is accepted when parsing, but the name given back has the usual spelling.
    // Matching is case sensitive.
    EXPECT_EQ(ParseLanguage("Hugarian"), Language::Hungarian);
    EXPECT_EQ(ToName(Language::Hungarian), "Hungarian");
    EXPECT_EQ(ParseLanguage("english"), std::nullopt);
    EXPECT_EQ(Localization::LanguageCode(Language::Hungarian), "HU");
    EXPECT_EQ(Localization::LanguageCode(Language::Belarusian), "BY");
    EXPECT_EQ(Localization::LanguageCode(Language::Unknown), "Un");
    // For Chinese the region decides: TW gives the traditional language, CN the simplified one. A
    // locale without a match gives Unknown.
    const std::pair<const char*, Language> devices[] = {{"zh_TW.UTF-8", Language::ChineseTraditional},
                                                        {"zh_CN.UTF-8", Language::ChineseSimplified},
                                                        {"nb_NO.UTF-8", Language::Norwegian},
                                                        {"tlh_QQ", Language::Unknown}};
    for (const auto& [locale, language] : devices) {
        Engine::SystemLocale::SetOverride(locale);
        EXPECT_EQ(SystemLanguage(), language) << locale;
    }
}

} // namespace
