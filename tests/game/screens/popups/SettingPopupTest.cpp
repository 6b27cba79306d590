/*
 * Runs a settings popup through its click handlers and checks what reaches the player: volumes,
 * marks, the level set in use, opened links and the save. The fixture builds the popup from bare
 * objects whose names match the paths the popup looks up, so no template is needed. Most tests set
 * some state, show the popup, let it settle and then click, because the marks and the list take
 * their first values on opening. Volumes, notification callbacks, the level set and the list of
 * opened links are shared beyond the popup, so the checks read them there rather than in the
 * popup.
 */
#include "tests/game/meta/settings/SettingsFixture.h"

#include "engine/platform/DeviceInfo.h"
#include "engine/ui/widgets/Dropdown.h"
#include "framework/ui/pages/Page.h"
#include "game/meta/levels/LevelManager.h"
#include "game/meta/profile/UserData.h"
#include "game/meta/store/Inventory.h"
#include "game/screens/popups/SettingPopup.h"
#include "game/screens/registration/ScreenTypes.h"

#include <gtest/gtest.h>

namespace {

using KMatchThree::Meta::PlayerData;

/// The settings popup made in code with its two marks, over the shipped host and settings.
class SettingPopupTest : public SettingsFixture {
protected:
    // The root is switched off before the component is added, and every path is set before the
    // popup is registered, so the popup is complete by the first Show. The child names must match
    // both these paths and the ones the tests pass to Shown.
    void SetUp() override {
        SettingsFixture::SetUp();
        KMatchThree::RegisterScreenTypes();
        root = Engine::GameObject::CreateWithRectTransform("SettingPopup");
        for (const char* mark : {"SoundOff", "MusicOff", "NotiOff", "Block", "LevelSets"}) {
            const auto object = Engine::GameObject::CreateWithRectTransform(mark);
            object->transform()->SetParent(root->transform(), false);
        }
        root->SetActive(false);
        popup = root->AddComponent<SettingPopup>();
        popup->popupPageID = SettingPopup::popupID;
        popup->marks.goSFXOff.SetPath("SoundOff");
        popup->marks.goBGMOff.SetPath("MusicOff");
        popup->goUIBlock.SetPath("Block");
        popup->goNotiOff.SetPath("NotiOff");
        popup->dropdown.SetPath("LevelSets");
        // The list's widget sits on the child that the dropdown path names. The test keeps its own
        // pointer to it, to read the options and to choose an entry as a player would.
        levelSets = Engine::ObjectReference::Find(*root, "LevelSets")->AddComponent<Engine::UI::Dropdown>();
        Korvane::Behaviour::Register(popup);
    }
    // The notification callbacks and the level set are static and outlive the popup, so they go
    // back to their defaults here; otherwise one test's choice would reach the next. The fixture's
    // objects are released before the base tears down what they were built on.
    void TearDown() override {
        SettingPopup::notifications() = {};
        ::LevelManager::useWorldKind = 0;
        levelSets.reset();
        popup.reset();
        root.reset();
        SettingsFixture::TearDown();
    }
    // Reads the object's own active flag, not its parents', so a mark can count as shown while the
    // root is off. The path must exist, as the found object is used unchecked.
    bool Shown(const std::string& path) const { return Engine::ObjectReference::Find(*root, path)->activeSelf(); }
    // Turns percent escapes back into characters: "%20" is read as hexadecimal 20, which is 32, a
    // space. The extra step of two plus the loop's own step passes all three characters. A percent
    // sign with fewer than two characters after it is copied as it stands, and std::stoi throws if
    // no hexadecimal number follows.
    static std::string Unescaped(const std::string& text) {
        std::string plain;
        for (std::size_t index = 0; index < text.size(); ++index) {
            if (text[index] == '%' && index + 2 < text.size()) {
                plain += static_cast<char>(std::stoi(text.substr(index + 1, 2), nullptr, 16));
                index += 2;
            } else {
                plain += text[index];
            }
        }
        return plain;
    }

    std::shared_ptr<Engine::GameObject> root;
    std::shared_ptr<SettingPopup> popup;
    std::shared_ptr<Engine::UI::Dropdown> levelSets;
};

TEST_F(SettingPopupTest, TheSwitchesSilenceAndRestoreTheVolumesAndShowTheirMarks) {
    // One channel starts audible and the other silent, so a single opening covers both states of a
    // mark and the two clicks cover both directions of the switch.
    Audio()->SoundVolume(0.4f);
    Audio()->MusicVolume(0);
    popup->Show();
    Settle();
    EXPECT_FALSE(Shown("SoundOff"));
    EXPECT_TRUE(Shown("MusicOff"));
    EXPECT_FALSE(Shown("Block")) << "the input block goes once the popup is ready";
    popup->OnClickSFX();
    popup->OnClickBGM();
    EXPECT_FLOAT_EQ(Audio()->SoundVolume(), 0);
    EXPECT_FLOAT_EQ(Audio()->MusicVolume(), 1) << "silent music comes back at full volume";
    EXPECT_TRUE(Shown("SoundOff"));
    EXPECT_FALSE(Shown("MusicOff"));
}

TEST_F(SettingPopupTest, TheReminderSwitchStoresItsStateAndShowsItsMark) {
    bool enabled = false;
    std::vector<bool> stored;
    // The pair is a reader and a writer. Both capture this test's locals by reference, so nothing
    // may call them once the body has ended; TearDown then replaces them.
    SettingPopup::notifications() = {[&enabled] { return enabled; },
                                     [&](bool value) {
                                         enabled = value;
                                         stored.push_back(value);
                                     }};
    popup->Show();
    Settle();
    EXPECT_TRUE(Shown("NotiOff")) << "reminders that are off show their mark when the popup opens";
    popup->OnClickNotification();
    EXPECT_FALSE(Shown("NotiOff"));
    popup->OnClickNotification();
    EXPECT_TRUE(Shown("NotiOff"));
    // The exact list shows that each click writes once, with the opposite of the state read, and
    // that opening the popup writes nothing.
    EXPECT_EQ(stored, (std::vector<bool>{true, false}));
}

TEST_F(SettingPopupTest, TheLevelSetListOffersFourSetsShowsTheOneInUseAndSwitchesIt) {
    ::LevelManager::useWorldKind = 1;
    popup->Show();
    Settle();
    EXPECT_EQ(levelSets->options(),
              (std::vector<std::string>{"Levels Set A", "Levels Set B", "Levels Set C", "Levels Set D"}));
    // The list's position is the level set's number, counted from zero, so 1 stands for "Levels
    // Set B".
    EXPECT_EQ(levelSets->value(), 1);
    levelSets->SetValue(2);
    EXPECT_EQ(::LevelManager::useWorldKind, 2);
    // Opened again, the list shows the set now in use and still switches it.
    popup->Close(true);
    Settle();
    ::LevelManager::useWorldKind = 3;
    // The number was changed to 3 while the popup was closed and the list still stood at 2, so a 3
    // in the list can only come from reading it afresh on opening.
    popup->Show();
    Settle();
    EXPECT_EQ(levelSets->value(), 3);
    levelSets->SetValue(0);
    EXPECT_EQ(::LevelManager::useWorldKind, 0);
}

TEST_F(SettingPopupTest, TheSupportMailCarriesTheDeviceAndTheServerIdOnlyWhenThereIsOne) {
    SupportAddress("help@example.org");
    popup->OnClickSupport();
    // A fatal check, because taking the front of an empty list would be undefined.
    ASSERT_EQ(Engine::Application::openedURLs().size(), 1u);
    const std::string url = Engine::Application::openedURLs().front();
    const std::string prefix = "mailto:help@example.org?subject=";
    // Searching backwards from position 0 can match only at the very start, so this is a "starts
    // with" test.
    ASSERT_EQ(url.rfind(prefix, 0), 0u) << url;
    EXPECT_EQ(url.find(' '), std::string::npos) << "every space is escaped";
    const auto body = url.find("&body=");
    ASSERT_NE(body, std::string::npos);
    EXPECT_EQ(Unescaped(url.substr(prefix.size(), body - prefix.size())), "[Orvanta] Feedback / Issues / Questions");
    const std::string device = "Device Model : " + Engine::DeviceInfo::Model() + "\nDevice OS : LinuxPlayer\n";
    const std::string tail = "___________________________________\n\n\n\nPlease write your questions here.\n";
    // The 6 skips the length of "&body=", leaving just the escaped body.
    EXPECT_EQ(Unescaped(url.substr(body + 6)), "Version : 01\n" + device + tail) << "no UID line without a server id";

    PlayerData::userData()->SetUserID("4242");
    // SupportBody gives the plain text before escaping, so it is compared directly. The UID line
    // belongs between the device lines and the closing text.
    EXPECT_EQ(SettingPopup::SupportBody(), "Version : 01\n" + device + "UID : 4242\n" + tail);

    SupportAddress("");
    popup->OnClickSupport();
    EXPECT_EQ(Engine::Application::openedURLs().size(), 1u) << "no address, no mail";
}

TEST_F(SettingPopupTest, TermsAndPrivacyOpenOnlyConfiguredPages) {
    popup->termsURL = "https://example.org/terms";
    popup->privacyURL = "";
    popup->OnClickTermsOrPrivacy(true);
    popup->OnClickTermsOrPrivacy(false);
    // Both values of the flag have been tried and the whole list is compared, so one call must
    // open the terms page and the other must add nothing.
    EXPECT_EQ(Engine::Application::openedURLs(), std::vector<std::string>{"https://example.org/terms"});
}

TEST_F(SettingPopupTest, ClearingTheDataEmptiesTheSaveAndStartsAgainAtTheLauncherPage) {
    Catalogue(Record("Menu", {}, 2) + ",\n" + Record("Launcher", {}));
    Korvane::UI::Page::OnLaunch();
    // Another page and 300 coins are put in place first, so that the launcher page and a count of
    // zero at the end can only come from the clearing.
    Korvane::UI::Page::Get("Menu")->Show(true);
    Settle();
    PlayerData::inventory()->EarnItems("Coin", 300);
    popup->Show();
    Settle();
    popup->OnClicDateClear();
    Settle();
    Frame();
    // The inventory is asked for again rather than kept from before, so the count comes from
    // whichever one is current after the restart.
    EXPECT_EQ(PlayerData::inventory()->GetItemCount("Coin"), 0);
    EXPECT_FALSE(popup->IsShown());
    ASSERT_TRUE(Korvane::UI::Page::current());
    EXPECT_EQ(Korvane::UI::Page::current()->ID(), "Launcher");
}

} // namespace
