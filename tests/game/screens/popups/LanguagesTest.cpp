/*
 * Checks that the shipped language tables match each other and cover the keys the templates and
 * the code ask for, then drives the menu screens to see a language change take effect. Two scans
 * collect keys, one from the template files' text and one from the code's own lists, and the first
 * test looks up their union in both tables. The fixture's helpers work by object path: a tap goes
 * to the middle of a part, frames run, and the label's text is read back. The language state is
 * static and outlives a game, so the fixture resets it on both sides of each one. A restart keeps
 * only the data folder's files, which is how the tests tell a saved choice from one still in
 * memory.
 */
#include "tests/game/screens/MenuScreensFixture.h"

#include "engine/platform/ApplicationPaths.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/text/Label.h"
#include "framework/serialization/localization/LanguageContent.h"
#include "framework/serialization/localization/Localization.h"
#include "framework/serialization/stores/TextData.h"
#include "framework/serialization/text/Serializator.h"
#include "framework/ui/audio/AudioSettings.h"
#include "framework/ui/composed/pages/ErrorPage.h"
#include "framework/ui/composed/pages/RenamePage.h"
#include "framework/ui/composed/pages/WaitingPage.h"
#include "game/board/levels/LevelScriptBase.h"
#include "game/board/levels/LevelScriptOrdered.h"
#include "game/meta/catalogue/StoreItem.h"
#include "game/meta/lives/LifePopups.h"
#include "game/meta/player/PlayerDataConflictPopup.h"
#include "game/meta/profile/UserData.h"
#include "game/meta/settings/SettingsPage.h"
#include "game/screens/level/LevelScreen.h"
#include "game/screens/pass/OrvantaPassPage.h"
#include "game/screens/popups/SettingPopup.h"
#include "game/screens/title/Title.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace {

using KMatchThree::Meta::PlayerData;
using Korvane::Localizations::Language;
using Korvane::Localizations::LanguageContent;
using Korvane::Localizations::Localization;

// Reads the bytes unchanged through binary mode. A file that can't be opened gives an empty string
// instead of an error, so a caller that needs the file has to check for that.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The value of every `"name":"value"` line of a template, with the line's position.
std::vector<std::pair<std::size_t, std::string>> Values(const std::string& text, const std::string& name) {
    std::vector<std::pair<std::size_t, std::string>> found;
    // The quotes and colon are part of the search, so a longer field name that merely ends in the
    // wanted one doesn't match.
    const std::string opening = "\"" + name + "\":\"";
    for (std::size_t at = text.find(opening); at != std::string::npos; at = text.find(opening, at + 1)) {
        // With "text":"Play" found at 10, the opening is 8 characters long, so the value starts at
        // 18, ends before the quote at 22 and is "Play". It is taken raw, as the file spells it.
        const std::size_t start = at + opening.size();
        const std::size_t end = text.find('"', start);
        found.emplace_back(at, text.substr(start, end - start));
    }
    return found;
}

/// The keys the templates of the build's content read through a localized label format.
std::set<std::string> TemplateKeys() {
    std::set<std::string> keys;
    const auto folder = Engine::ApplicationPaths::ContentFolder() / "Templates";
    // Walks every subfolder, so a new template's keys are checked without being listed anywhere.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".ks") continue;
        const std::string text = ReadFile(entry.path());
        for (const auto& [at, key] : Values(text, "localizationKey")) {
            // Only a block that says it is localized reads the key; the block starts at its type line.
            const std::size_t block = text.rfind("\"type\":", at);
            // Looks only between the block's type line and the key, so the localized mark has to
            // stand before the key in the file to count.
            if (text.substr(block, at - block).find("\"localized\":\"1\"") != std::string::npos) keys.insert(key);
        }
    }
    return keys;
}

/// The keys code looks up, from the owners that list them and the constants of the others.
std::set<std::string> CodeKeys(const std::vector<Language>& shipped) {
    std::set<std::string> keys;
    // Owners may name the same key twice or share one; the set keeps it once.
    const auto add = [&keys](const std::vector<std::string>& more) { keys.insert(more.begin(), more.end()); };
    add(KMatchThree::SettingsPage::GetKeys(shipped));
    add(KMatchThree::Meta::PlayerDataConflictPopup::GetKeys());
    add(Korvane::Features::LoseLifePopup::GetKeys());
    add(Korvane::Features::NoLifePopup::GetKeys());
    add(KMatchThree::Core::LevelScriptBase::GetLocalizationKeys());
    // These keys have no list of their own to ask for, so a new key of this kind has to be added
    // here by hand to be checked.
    add({Korvane::ComposedPages::WaitingPage::titleKey, Korvane::ComposedPages::ErrorPage::titleKey,
         Korvane::ComposedPages::RenamePage::titleKey, Korvane::ComposedPages::RenamePage::promptKey,
         KMatchThree::Title::damagedSaveKey, ::OrvantaPassPage::activateToastKey, ::OrvantaPassPage::moreStarsToastKey,
         "txt_days_left", "Store/own", "Store/savings", "Store/take", "Store/watchAds", "Store/notEnough",
         "Pages/Store/locked", "Popups/PackConflict/text", "Popups/PackConflict/ok"});
    // Every good a store list shows asks for its title and details; goods no list shows have no row to fill.
    for (const auto& item : Korvane::Store::StoreItem::storage().items())
        if (const auto good = std::dynamic_pointer_cast<Korvane::Store::StoreGood>(item);
            good && !good->bodyName.empty())
            add(good->GetLocalizationKeys());
    // The hint keys are put together from a folder and a mode name, so each mode needs its own
    // line in the tables.
    for (const char* mode : {"MatchThreeGameplay", "MatchClickGameplay", "MatchChainGameplay"})
        keys.insert(std::string(KMatchThree::LevelScreen::hintKeyFolder) + mode);
    // Covers noti/msg0 to noti/msg15; the count is fixed here and has to grow with the reminders.
    for (int reminder = 0; reminder < 16; ++reminder) keys.insert("noti/msg" + std::to_string(reminder));
    return keys;
}

// Runs the menu screens on a data folder that can outlive one game, so a test can compare what is
// on screen with what was written to disk.
class LanguagesTest : public ScreensTest::MenuScreensFixture {
protected:
    void SetUp() override {
        // The language state is static: a language an earlier test learned must not leak in.
        Localization::Reset();
        MenuScreensFixture::SetUp();
    }
    // The reverse of the set-up: the screens go first, while their language is still in place, and
    // the static state is emptied last.
    void TearDown() override {
        MenuScreensFixture::TearDown();
        Localization::Reset();
    }
    // The first install is recorded before the screens open. On an empty save the launch goes to
    // the first level instead, and the wait for the lobby would fail.
    void OpenLobby() {
        PlayerData::userData()->ReceiveFirstInstall();
        OpenScreens();
        ASSERT_TRUE(WaitPage("Lobby"));
        Frames(30);
    }
    // A missing part or label gives a message with its path, not an empty string, so a failed
    // comparison names the part that wasn't found.
    std::string Text(const std::string& path) const {
        const auto part = menu ? menu->Part(path) : nullptr;
        const auto label = part ? part->GetComponent<Engine::UI::Label>() : nullptr;
        return label ? label->text() : "<no label at " + path + ">";
    }
    /// Taps the middle of a part of the menu screens, whose overlay canvas has the screen's pixels as its world.
    void Tap(const std::string& path) {
        const auto part = menu ? menu->Part(path) : nullptr;
        const auto rect = part ? std::dynamic_pointer_cast<Engine::RectTransform>(part->transform()) : nullptr;
        // A failed assertion leaves only this helper; the calling test runs on and its next
        // expectations fail too.
        ASSERT_TRUE(rect) << path;
        const auto corners = rect->GetWorldCorners();
        // Corners 0 and 2 lie on a diagonal, so half their sum is the centre: (100, 200) and (300,
        // 260) give (200, 230).
        const Engine::Vector3 middle = (corners[0] + corners[2]) * 0.5f;
        finger.Tap({middle.x, middle.y});
        Frames(20);
    }
    // Needs the lobby on screen, since it taps the lobby's own button.
    void OpenSettings() {
        Tap("LobbyPanel/Setting");
        ASSERT_TRUE(FramesUntil([this] { return Shown("SettingPopup/Card"); }, 120));
        Frames(30);
    }
    /// A new process over the same data folder: the game is torn down and launched again on the files it wrote.
    void Restart() {
        const std::filesystem::path kept = dataFolder.string() + "-kept";
        // A copy left by an interrupted run would make the copying below fail on files that
        // already exist.
        std::filesystem::remove_all(kept);
        std::filesystem::copy(dataFolder, kept, std::filesystem::copy_options::recursive);
        // The order matters: the files are copied while they still exist, and the rename needs the
        // old folder out of the way, which it relies on this tear-down for.
        TearDown();
        std::filesystem::rename(kept, dataFolder);
        // Comes after the files are back, so the new game starts on them. No screen is open
        // afterwards; the test has to open them again.
        SetUp();
    }
};

TEST_F(LanguagesTest, TheShippedLanguagesHoldTheSameKeysAndEveryKeyTheScreensAndTheCodeAskFor) {
    const auto shipped = LanguageContent::GetSupportedLanguages();
    // The order counts as well as the members: the settings button steps from English to German
    // and back.
    ASSERT_EQ(shipped, (std::vector<Language>{Language::English, Language::German}));
    const auto english = LanguageContent::LoadFast(Language::English, false);
    const auto german = LanguageContent::LoadFast(Language::German, false);
    ASSERT_TRUE(english && german);
    std::set<std::string> englishKeys, germanKeys;
    for (const auto& [key, text] : *english) englishKeys.insert(key);
    std::size_t sameTexts = 0;
    for (const auto& [key, text] : *german) {
        germanKeys.insert(key);
        // The key is looked for before it is read; one that English lacks is left to the
        // comparison of the key sets below.
        if (english->HasKey(key) && (*english)[key] == text) ++sameTexts;
    }
    EXPECT_EQ(englishKeys, germanKeys);
    // Fewer than one text in twenty may be the same: of 200 keys, 9 equal texts pass (180 < 200)
    // and 10 fail. An empty table fails too, as 0 is not less than 0.
    EXPECT_LT(sameTexts * 20, germanKeys.size()) << "the German table is a translation, not a copy";

    const std::set<std::string> templateKeys = TemplateKeys();
    // Without a key known to be there, a scan that found nothing would let the loop below pass
    // unnoticed.
    EXPECT_TRUE(templateKeys.count("Screens/Lobby/startLevel")) << "the scan finds the lobby's keys";
    std::set<std::string> asked = CodeKeys(shipped);
    asked.insert(templateKeys.begin(), templateKeys.end());
    for (const std::string& key : asked) {
        EXPECT_TRUE(english->HasKey(key)) << "English lacks " << key;
        EXPECT_TRUE(german->HasKey(key)) << "German lacks " << key;
    }
}

// Each shipped level's name has a line in both languages, the English one as the level's file gives it: the
// file is where a designer renames a level, and the table must not show an older name.
TEST_F(LanguagesTest, EveryShippedLevelsNameIsInBothLanguagesTheEnglishOneAsItsFileSaysIt) {
    const auto english = LanguageContent::LoadFast(Language::English, false);
    const auto german = LanguageContent::LoadFast(Language::German, false);
    ASSERT_TRUE(english && german);
    const auto text = Korvane::Serialization::TextData::LoadText(KMatchThree::Core::LevelScriptOrderedPreviews::path,
                                                                 Korvane::Serialization::TextCatalog::StreamingAssets);
    ASSERT_TRUE(text);
    KMatchThree::Core::LevelScriptOrderedPreviews catalogue;
    Korvane::Serialization::Serializator::FromTextData(catalogue, *text);
    // An empty catalogue would skip the loop and pass without checking a name.
    ASSERT_FALSE(catalogue.scripts.empty());
    std::set<std::string> germanNames;
    for (const auto& script : catalogue.scripts) {
        ASSERT_TRUE(script && script->ID);
        const std::string key = std::string(KMatchThree::LevelScreen::nameKeyFolder) + *script->ID;
        // Stops before the lookups below, which read the key from both tables.
        ASSERT_TRUE(english->HasKey(key) && german->HasKey(key)) << key;
        EXPECT_EQ((*english)[key], script->name) << key;
        EXPECT_FALSE((*german)[key].empty()) << key;
        // The insertion reports false for a name already in the set, so two levels sharing a
        // German name fail here.
        EXPECT_TRUE(germanNames.insert((*german)[key]).second) << "two levels called " << (*german)[key];
    }
}

// The screens' words come from the language files; what a label still holds literally is a number,
// a mark or a name.
TEST_F(LanguagesTest, TheScreensTemplatesHoldNoWordsOfTheirOwn) {
    // Proper names and marks that read the same in every language; a value has to match one of
    // them in full.
    const std::set<std::string> names = {"KMatchThree", "Zirel Pass", "Zirel Pass Premium", "Night City", "DPI", "∞"};
    const auto folder = Engine::ApplicationPaths::ContentFolder() / "Templates";
    // Unlike the key scan, this goes by a fixed list, so a new screen's template is checked only
    // once it is added.
    for (const std::string file :
         {"Screens/EpisodePanel.ks",   "Screens/EpisodeRow.ks", "Screens/InitPagePanel.ks", "Screens/LobbyPanel.ks",
          "Screens/SettingPopup.ks",   "Screens/TitlePanel.ks", "UI/LevelCompletePanel.ks", "UI/ContinuePanel.ks",
          "UI/GoalsReachedPanel.ks",   "UI/MapPanel.ks",        "Map/LevelButton.ks",       "UI/StorePage.ks",
          "Shop/StoreItemComposed.ks", "UI/BuyBoosterPopup.ks", "UI/SettingsPopup.ks",      "UI/PausePopup.ks",
          "UI/Pass/PassBox.ks",        "UI/Pass/PassItem.ks",   "UI/Pass/PassOverPopup.ks", "UI/Pass/ZirelMapPopup.ks",
          "UI/Pass/ZirelPassPage.ks"}) {
        const std::string text = ReadFile(folder / file);
        // A renamed or moved template reads as empty and fails here instead of passing with no
        // values.
        ASSERT_FALSE(text.empty()) << file;
        for (const char* field : {"text", "format"})
            for (const auto& [at, value] : Values(text, field)) {
                // Counts letters only in values without a placeholder: "Play" has 4 and fails,
                // "x3" has 1 and passes, and "{0} / {1}" counts none. The cast is needed because
                // isalpha is undefined for negative characters, which the bytes of non-English
                // text can be.
                std::size_t letters = 0;
                for (std::size_t index = 0; index < value.size(); ++index)
                    if (std::isalpha(static_cast<unsigned char>(value[index])) &&
                        (index == 0 || value[index - 1] != '{') && value.find('{') == std::string::npos)
                        ++letters;
                EXPECT_TRUE(letters <= 1 || names.count(value)) << file << ": \"" << value << "\"";
            }
    }
}

TEST_F(LanguagesTest, TheSettingsPopupsLanguageButtonSwitchesOpenAndLaterScreensAndTheChoiceOutlivesARestart) {
    OpenLobby();
    EXPECT_EQ(Localization::language(), Language::English);
    EXPECT_EQ(Text("LobbyPanel/StartLevel/Label"), "Play");
    EXPECT_EQ(Text("LobbyPanel/NextLevel"), "Level 1");
    OpenSettings();
    EXPECT_EQ(Text("SettingPopup/Card/Language/Label"), "Language: English");

    Tap("SettingPopup/Card/Language");
    // Waits for the loaded table to be German, since the label texts compared next come from it.
    ASSERT_TRUE(FramesUntil([] { return Localization::content()->language == Language::German; }, 120));
    Frames(5);
    EXPECT_EQ(Text("SettingPopup/Card/Language/Label"), "Sprache: Deutsch");
    EXPECT_EQ(Text("SettingPopup/Card/Title"), "Einstellungen") << "the open popup follows at once";
    EXPECT_EQ(Text("SettingPopup/Card/Sound/Label"), "Töne");
    EXPECT_EQ(Text("LobbyPanel/NextLevel"), "Stufe 1") << "the lobby under the popup follows too";
    EXPECT_EQ(Text("LobbyPanel/StartLevel/Label"), "Spielen");
    // The popup is shut first because the next tap is meant for the lobby beneath it.
    Tap("SettingPopup/Card/Close");
    ASSERT_TRUE(FramesUntil([this] { return !Shown("SettingPopup/Card"); }, 120));
    Tap("LobbyPanel/Levels");
    ASSERT_TRUE(WaitPage("EpisodeSelect"));
    Frames(30);
    EXPECT_EQ(Text("EpisodePanel/Back/Label"), "Zurück") << "a screen opened later shows the new language";

    Restart();
    EXPECT_EQ(Localization::language(), Language::German) << "the choice is read back from the settings on disk";
    // Opens the screens directly, as the first install was recorded before the restart and is part
    // of the kept save.
    OpenScreens();
    ASSERT_TRUE(WaitPage("Lobby"));
    Frames(30);
    EXPECT_EQ(Text("LobbyPanel/StartLevel/Label"), "Spielen");
    OpenSettings();
    Tap("SettingPopup/Card/Language");
    ASSERT_TRUE(FramesUntil([] { return Localization::content()->language == Language::English; }, 120))
        << "after the last language the button comes back to the first";
    Frames(5);
    EXPECT_EQ(Text("SettingPopup/Card/Language/Label"), "Language: English");
}

TEST_F(LanguagesTest, TheClearDataButtonEmptiesThePlayersSaveKeepsTheSettingsAndStartsAgain) {
    // Five cleared levels make the lobby offer level 6, which shows there is progress to lose.
    Cleared(5, 3);
    PlayerData::inventory()->EarnItems("Coin", 300);
    OpenLobby();
    EXPECT_EQ(Text("LobbyPanel/NextLevel"), "Level 6");
    OpenSettings();
    Tap("SettingPopup/Card/Language");
    ASSERT_TRUE(FramesUntil([] { return Localization::content()->language == Language::German; }, 120));
    // A second setting beside the language, to show that clearing the save leaves the settings
    // alone.
    Korvane::Audio::AudioSettings::Current()->MusicVolume(0);

    Tap("SettingPopup/Card/DataClear");
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(PlayerData::levelProgress()->GetLastLevel(), 0);
    EXPECT_FALSE(Shown("SettingPopup/Card"));
    ASSERT_TRUE(WaitPage("Field")) << "the game starts again at its launcher, and a new player goes straight into "
                                      "the first level, not to "
                                   << CurrentPage();
    EXPECT_EQ(Localization::language(), Language::German) << "the settings are not the player's save";
    EXPECT_FLOAT_EQ(Korvane::Audio::AudioSettings::Current()->MusicVolume(), 0);

    // The checks above could pass on memory alone; a new game on the same files shows what was
    // really written.
    Restart();
    EXPECT_EQ(PlayerData::levelProgress()->GetLastLevel(), 0) << "the emptied save is the one on disk";
    // Only the loss of the 300 earned coins is checked, not an exact balance for the new player.
    EXPECT_LT(Coins(), 300);
    EXPECT_EQ(Localization::language(), Language::German);
}

} // namespace
