/*
 * Shows the popup that lets the player choose between two saves, and checks the page and the
 * effect of the choice. The fixture joins a composed page host with the player save store and a
 * language table holding the four texts. The test builds two saves, reads the visible elements in
 * page order, then clicks the first button and expects that save in the live modules.
 */
#include "tests/framework/ui/composed/ComposedFixture.h"
#include "tests/game/meta/MetaFixture.h"

#include "framework/serialization/localization/LanguageContent.h"
#include "framework/serialization/localization/Localization.h"
#include "framework/ui/composed/elements/ComposedButton.h"
#include "framework/ui/composed/elements/ComposedText.h"
#include "framework/ui/composed/elements/ComposedTitle.h"
#include "game/meta/player/PlayerDataConflictPopup.h"
#include "game/meta/store/Inventory.h"

#include <gtest/gtest.h>

namespace {

using KMatchThree::Meta::PlayerData;
using KMatchThree::Meta::PlayerDataConflictPopup;
using Korvane::ComposedPages::ComposedButton;
using Korvane::ComposedPages::ComposedText;
using Korvane::ComposedPages::ComposedTitle;

// The shipped full-screen host over the player save store, with the page's texts in the language table.
class PlayerDataConflictPopupTest : public ComposedTesting::ComposedFixture {
protected:
    // The meta types are registered before the launch step loads the save store. Reset drops
    // player state left by an earlier test, so it has to come before SetSender.
    void SetUp() override {
        ComposedFixture::SetUp();
        KMatchThree::RegisterMetaTypes();
        KMatchThree::Meta::PlayerData::Reset();
        sender = std::make_shared<RecordingSaveSender>();
        PlayerData::SetSender(sender);
        // The lowest launch step: the player save store, loaded from the fixture's data folder.
        Korvane::Coroutines::CoroutineCore::Routine::Create(Korvane::Core::App::StartLaunch(),
                                                            Korvane::Coroutines::CoroutineOptions::Default,
                                                            Korvane::Coroutines::CoroutineCore::Loop::Update, 0)
            ->Complete();
        // Each text differs from its key, so a page that printed raw keys would fail the
        // comparison.
        Korvane::Localizations::Localization::content(
            Korvane::Localizations::LanguageContent::Create({{"Popups/PlayerConflict/title", "Two saves"},
                                                             {"Popups/PlayerConflict/description", "Which one?"},
                                                             {"Popups/PlayerConflict/cloud", "Saved game"},
                                                             {"Popups/PlayerConflict/local", "This device"}}));
    }
    // Undoes the set-up from the top down, with the base fixture last, so no language table,
    // player data or app state leaks into the next test.
    void TearDown() override {
        Korvane::Localizations::Localization::content(nullptr);
        PlayerData::Reset();
        Korvane::Core::App::Reset();
        ComposedFixture::TearDown();
    }
    // Builds a save of just two modules. The stamp and the coin count are enough to tell
    // afterwards which save was taken.
    static PlayerData::ModuleList Save(std::int64_t stamp, std::int32_t coins) {
        auto info = std::make_shared<PlayerData::DataInfo>();
        info->lastSaveTime.ticks = stamp;
        auto inventory = std::make_shared<Korvane::Store::Inventory>();
        inventory->counts = {{"Coin", coins}};
        return {info, inventory};
    }
    std::shared_ptr<RecordingSaveSender> sender;
};

TEST_F(PlayerDataConflictPopupTest, ThePageShowsBothSavesAndTheChosenOneBecomesThePlayersData) {
    const auto host = Host("ComposedFullScreen");
    ASSERT_TRUE(host);
    // 2026-01-05 03:30:00 and 2025-12-31 23:59:59 UTC.
    const auto cloud = Save(639'031'806'000'000'000, 77);
    const auto local = Save(639'028'223'990'000'000, 5);
    const auto popup = std::make_shared<PlayerDataConflictPopup>(cloud, local);
    popup->Show();
    // The page needs its pending work settled and a frame run before its elements can be read.
    Settle();
    Frame();
    ASSERT_TRUE(popup->visible());

    std::vector<std::string> shown;
    std::vector<std::shared_ptr<ComposedButton>> buttons;
    for (const auto& element : UnderContainer(host)) {
        // Inactive elements under the host are not on screen, so they stay out of the list.
        if (!Active(element)) continue;
        if (const auto title = std::dynamic_pointer_cast<ComposedTitle>(element)) {
            shown.push_back("title " + title->GetTitle());
            // The title has no close button, so the page does not offer that way out of the
            // choice.
            EXPECT_FALSE(title->closeButton());
        } else if (const auto text = std::dynamic_pointer_cast<ComposedText>(element)) {
            shown.push_back("text " + text->text());
        } else if (const auto button = std::dynamic_pointer_cast<ComposedButton>(element)) {
            shown.push_back("button " + button->GetLabel());
            buttons.push_back(button);
        }
    }
    // The order matters as much as the texts: each date comes right before the button that picks
    // its save, the cloud save first. The dates are printed in universal time.
    EXPECT_EQ(shown, (std::vector<std::string>{"title Two saves", "text Which one?", "text 2026-01-05 03:30:00",
                                               "button Saved game", "text 2025-12-31 23:59:59", "button This device"}));
    EXPECT_EQ(PlayerDataConflictPopup::GetKeys(),
              (std::vector<std::string>{"Popups/PlayerConflict/title", "Popups/PlayerConflict/description",
                                        "Popups/PlayerConflict/cloud", "Popups/PlayerConflict/local"}));

    // An ASSERT, because the click below indexes the list and would read past its end if no button
    // were found.
    ASSERT_EQ(buttons.size(), 2u);
    // Buttons were gathered in page order, so index 0 is the cloud save with 77 coins.
    buttons[0]->onClick();
    Settle();
    Frame();
    EXPECT_EQ(PlayerData::inventory()->GetItemCount("Coin"), 77);
    // The chosen save keeps its own stamp; taking it does not stamp it with the current time.
    EXPECT_EQ(PlayerData::info()->lastSaveTime.ticks, 639'031'806'000'000'000);
    // The choice goes to the server at once, as a single request.
    EXPECT_EQ(sender->requests.size(), 1u);
    EXPECT_FALSE(popup->visible());
}

} // namespace
