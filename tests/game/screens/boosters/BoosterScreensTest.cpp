/*
 * Tests booster icons in the in-level bar and on the level-entry panel: a level is opened, objects
 * are tapped by a simulated finger, then icon state, visible parts and LevelBooster's static lists
 * are read. BoosterScreensTest installs a BoosterLedger whose held map stands for the stock, while
 * the two buy fixtures skip that install and read PlayerData's inventory, so coins and bought
 * packs can be followed there. The fixtures form one chain and share tapping, icon lookup and
 * TearDown. The advert callbacks, the booster link and the LevelBooster lists are static and
 * outlive a fixture, so TearDown has to reset them.
 */
#include "engine/display/Display.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/text/Label.h"
#include "framework/ui/pages/Page.h"
#include "framework/ui/popups/PopupPage.h"
#include "game/meta/player/PlayerData.h"
#include "game/meta/profile/UserData.h"
#include "game/meta/store/Inventory.h"
#include "game/screens/boosters/InGameBoosterContainer.h"
#include "game/screens/boosters/InGameBoosterIcon.h"
#include "game/screens/boosters/PreBoosterIcon.h"
#include "game/screens/boosters/ReadyLevel.h"
#include "tests/game/screens/ScreenFixture.h"
#include "tests/game/screens/boosters/BoosterTestBar.h"

namespace ScreensTest {
namespace {

using KMatchThree::InGameBoosterContainer;
using KMatchThree::InGameBoosterIcon;
using KMatchThree::PreBoosterIcon;
using KMatchThree::ReadyLevel;
using KMatchThree::Core::LevelBooster;

/// The booster bar of the level screen and the level-entry panel, in the game's window, pressed by a
/// finger; each state is saved as a picture beside the build.
class BoosterScreensTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        ledger.Install();
    }
    void TearDown() override {
        // Replaced with empty callbacks first: the fail popup test installs a lambda that refers
        // to one of its local variables, which no longer exists when this runs.
        ReadyLevel::adverts() = {};
        // Also empties the static booster lists, so a chosen, free or unlimited booster does not
        // carry over into the next test.
        BoosterLedger::Uninstall();
        ScreenFixture::TearDown();
    }
    // The name becomes a file name in the build directory, so two calls with the same name write
    // to the same path. The picture is not compared with anything here.
    static void Picture(const std::string& name) {
        Engine::Display::SaveScreenshot(std::string(KMT_BINARY_DIR) + "/" + name + ".png");
    }
    void Tap(const std::shared_ptr<Engine::GameObject>& object) {
        // A button answers once its press clip has played.
        finger.Tap(ScreenOfObject(object));
        // Forty frames cover the press clip and what the answer opens or closes, so callers check
        // the result straight after the tap.
        Frames(40);
    }
    static std::shared_ptr<InGameBoosterIcon> IconOf(const std::string& id) {
        // Bars and icons are searched in order and the first match wins; an icon without a booster
        // is passed over. The result is null when no bar offers the ID, which is why the tests
        // assert it before use.
        for (const auto& bar : InGameBoosterContainer::All())
            for (const auto& icon : bar->items)
                if (icon->mBooster && icon->mBooster->ID() == id) return icon;
        return nullptr;
    }
    // A missing part counts as not shown, so an EXPECT_FALSE on this also holds when the object
    // has no such part.
    static bool Shown(const std::shared_ptr<Engine::GameObject>& part) { return part && part->activeInHierarchy(); }

    // Closes the shown buy popup with its own button.
    void CloseBuyPopup() {
        // When no popup shows, the tap is skipped and just the frames below pass.
        if (const auto popup = ShownBuyPopup()) Tap(popup->closeButton.Object(popup->gameObject().get()));
        Frames(20);
    }

    // The installed callbacks capture this member's address, so they have to be taken out in
    // TearDown, before the fixture is destroyed.
    BoosterLedger ledger;
};

TEST_F(BoosterScreensTest, TheBarLocksBoostersBelowTheirOpenLevel) {
    Open("1");
    Frames(30);
    const auto hammer = IconOf("Ingame_HammerBooster");
    const auto plus = IconOf("Ingame_PlusBooster");
    ASSERT_TRUE(hammer && plus);
    EXPECT_TRUE(hammer->IsLock);
    EXPECT_TRUE(Shown(hammer->Part("Lock")));
    EXPECT_FALSE(Shown(hammer->Part("Count")));
    // The plus icon goes first so that its toast is already up when the hammer is tapped. In the
    // other order the toast left showing would be the plus icon's.
    Tap(plus->gameObject());
    Tap(hammer->gameObject());
    EXPECT_TRUE(Shown(hammer->Part("UnlockToast")));
    EXPECT_FALSE(Shown(plus->Part("UnlockToast"))) << "a tap hides the other icons' toasts";
    EXPECT_FALSE(hammer->mBooster->IsWorking()) << "a locked booster is not used";
    Picture("booster-bar-locked");
}

TEST_F(BoosterScreensTest, TheBarShowsCountsPlusAndUnlimitedAndOnlyTheBoosterInUse) {
    // Three hammers and no entry for the plus booster give one icon with a count and one with a
    // plus sign, since an ID absent from held counts as 0.
    ledger.held["Ingame_HammerBooster"] = 3;
    Open("26");
    Frames(30);
    LevelBooster::infiniteBoosterIDs.push_back("Ingame_SuffleBooster");
    // The unlimited list is changed after the level has opened, so the bars are refreshed by hand
    // to pick up the new ID.
    for (const auto& bar : InGameBoosterContainer::All()) bar->Refresh();
    const auto hammer = IconOf("Ingame_HammerBooster");
    const auto plus = IconOf("Ingame_PlusBooster");
    const auto shuffle = IconOf("Ingame_SuffleBooster");
    ASSERT_TRUE(hammer && plus && shuffle);
    EXPECT_FALSE(hammer->IsLock);
    const auto count = hammer->Part("Count/Label");
    ASSERT_TRUE(count);
    EXPECT_EQ(count->GetComponent<Engine::UI::Label>()->text(), "3");
    EXPECT_TRUE(Shown(count));
    EXPECT_FALSE(Shown(hammer->Part("Plus")));
    EXPECT_TRUE(Shown(plus->Part("Plus")));
    EXPECT_FALSE(Shown(plus->Part("Count/Label")));
    // The shuffle is absent from held too, yet it shows the unlimited mark and no plus sign: being
    // unlimited takes precedence over a stock of 0.
    EXPECT_TRUE(Shown(shuffle->Part("Unlimit")));
    EXPECT_FALSE(Shown(shuffle->Part("Plus")));
    Picture("booster-bar-counts");

    Tap(plus->gameObject());
    EXPECT_EQ(OfferedPack(), "Ingame_PlusBooster") << "none held: the buy popup opens";
    CloseBuyPopup();
    EXPECT_FALSE(ShownBuyPopup());
    Tap(hammer->gameObject());
    ASSERT_TRUE(hammer->mBooster->IsActivated());
    // The alpha values below are compared exactly, so the fade must have reached its end points by
    // then.
    Frames(30);
    EXPECT_EQ(plus->GetComponent<Engine::CanvasGroup>()->alpha(), 0.0f);
    EXPECT_EQ(hammer->GetComponent<Engine::CanvasGroup>()->alpha(), 1.0f);
    const auto popup = Korvane::PopupPages::PopupPage::ByID(KMatchThree::Core::BoosterScreens::usePopupID);
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->IsShown());
    Picture("booster-bar-in-use");
    Tap(hammer->gameObject());
    EXPECT_FALSE(hammer->mBooster->IsActivated()) << "a second tap cancels";
}

/// The booster bar over the player's own inventory, where the buy popup's purchases land.
class BoosterBuyTest : public BoosterScreensTest {
protected:
    // Calls the base fixture's SetUp directly and so leaves out ledger.Install(); the inherited
    // held map plays no part in these tests.
    void SetUp() override { ScreenFixture::SetUp(); }
    static std::int32_t Held(const std::string& id) {
        return KMatchThree::Meta::PlayerData::inventory()->GetItemCount(id);
    }
    // The fallback text lets a failed comparison tell a label that was not found from one whose
    // text is empty.
    static std::string Text(const std::shared_ptr<BuyPopup>& popup, const Korvane::Store::ShopPart& part) {
        const auto label = part.Get<Engine::UI::Label>(popup->gameObject().get());
        return label ? label->text() : "<none>";
    }
};

TEST_F(BoosterBuyTest, ABoosterHeldNoneOfIsBoughtFromItsPopupAndUsedAtOnce) {
    Open("26");
    Frames(30);
    const auto inventory = KMatchThree::Meta::PlayerData::inventory();
    // Whatever coins the player starts with are spent first, so the balance becomes 0 + 899 = 899,
    // one short of the price of 900 checked below.
    inventory->SpendItems("Coin", Held("Coin"));
    inventory->EarnItems("Coin", 899);
    const auto plus = IconOf("Ingame_PlusBooster");
    ASSERT_TRUE(plus);
    ASSERT_EQ(Held("Ingame_PlusBooster"), 0);

    Tap(plus->gameObject());
    const auto popup = ShownBuyPopup();
    ASSERT_TRUE(popup) << "none held: the icon opens the buy popup";
    EXPECT_EQ(Text(popup, popup->labelPrice), "900");
    EXPECT_EQ(Text(popup, popup->labelCount), "x3");
    EXPECT_FALSE(plus->mBooster->IsActivated());
    // Kept because the same button is tapped twice: with 899 coins, and again after the store has
    // been left with the offer still open.
    const auto buy = popup->buyButton.Object(popup->gameObject().get());
    Tap(buy);
    EXPECT_EQ(CurrentPage(), "Store") << "one coin short the store opens";
    EXPECT_TRUE(ShownBuyPopup()) << "and the offer stays";
    EXPECT_EQ(Held("Coin"), 899);
    EXPECT_EQ(Held("Ingame_PlusBooster"), 0);
    // The store page's back button (the menu screens draw that page, which this screen lacks).
    Korvane::UI::Page::Back();
    Frames(40);
    // The second purchase needs the field page in front, so the test stops here if the store is
    // still the current page.
    ASSERT_EQ(CurrentPage(), "Field");

    // 899 + 1 = 900 meets the price exactly, so the purchase must leave 0 coins and add the pack
    // of three.
    inventory->EarnItems("Coin", 1);
    Tap(buy);
    EXPECT_FALSE(ShownBuyPopup());
    EXPECT_EQ(Held("Coin"), 0);
    EXPECT_EQ(Held("Ingame_PlusBooster"), 3);
    const auto count = plus->Part("Count/Label");
    ASSERT_TRUE(count);
    EXPECT_EQ(count->GetComponent<Engine::UI::Label>()->text(), "3") << "the bar shows the bought stock";
    Frames(20);
    // A tap on an active booster cancels it, so finding it active after this tap also means that
    // the purchase alone had not activated it.
    Tap(plus->gameObject());
    EXPECT_TRUE(plus->mBooster->IsActivated()) << "bought, the booster is used at once";
}

// Adds the entry panel to an opened level. Open has to come before ShowPanel, which places the
// panel beside a part of that level's screen.
class ReadyLevelTest : public BoosterScreensTest {
protected:
    // The entry panel of the level on the level screen, shown in the mode.
    std::shared_ptr<ReadyLevel> ShowPanel(const std::string& levelID, bool fail) {
        // Built once per test and reused, so a test can show several levels in turn on one panel.
        // A missing screen, part, template or component gives a null result rather than an
        // assertion, because a fatal gtest assertion needs a function that returns void.
        if (!panel) {
            const auto root = screen ? screen->Part("FieldPanel") : nullptr;
            const auto made =
                root ? Engine::Templates::Instantiate("ReadyLevelPanel", root->transform()->parent()) : nullptr;
            panel = made ? made->GetComponent<ReadyLevel>() : nullptr;
            if (!panel) return nullptr;
            // Switched off before the panel and its slots are registered, so it is not on view
            // until SetLevel has given it a level.
            made->SetActive(false);
            Korvane::Behaviour::Register(panel);
            for (const auto& slot : made->GetComponentsInChildren<PreBoosterIcon>(true))
                Korvane::Behaviour::Register(slot);
            // The screen's buy popup opens over this panel, as over the screen's own.
            if (const auto buy = screen->Part("BuyBoosterPopup")) buy->transform()->SetAsLastSibling();
        }
        // Hidden, given its level, then shown: on a reused panel this makes the call a new opening
        // with the new level and mode, not a change under a visible panel.
        panel->gameObject()->SetActive(false);
        panel->SetLevel(Shipped(levelID), fail, false);
        panel->gameObject()->SetActive(true);
        Frames(40);
        return panel;
    }
    std::shared_ptr<ReadyLevel> panel;
};

TEST_F(ReadyLevelTest, TheSlotsAreReadyChosenLockedOrAskToBuy) {
    ledger.held["Pre_RocketBooster"] = 2;
    Open("7");
    const auto shown = ShowPanel("7", false);
    ASSERT_TRUE(shown);
    // Asserted because the slots are then taken by position: 0 is the rocket, 1 the bomb, 2 the
    // rainbow.
    ASSERT_EQ(shown->boosterItems.size(), 3u);
    const auto& rocket = shown->boosterItems[0];
    const auto& bomb = shown->boosterItems[1];
    const auto& rainbow = shown->boosterItems[2];
    EXPECT_EQ(rocket->status, PreBoosterIcon::Ready);
    EXPECT_EQ(rainbow->status, PreBoosterIcon::Locked) << "opens at level 10";
    Tap(rocket->gameObject());
    Tap(rainbow->gameObject());
    // The bomb is tapped last because its tap opens the buy popup, which then lies over the panel
    // and its slots.
    Tap(bomb->gameObject());
    EXPECT_EQ(rocket->status, PreBoosterIcon::Chosen);
    EXPECT_EQ(LevelBooster::useBoosterIDs, std::vector<std::string>{"Pre_RocketBooster"});
    EXPECT_EQ(bomb->status, PreBoosterIcon::Ready);
    EXPECT_EQ(OfferedPack(), "Pre_BombBooster") << "none held: the buy popup opens";
    EXPECT_TRUE(Shown(rainbow->Part("UnlockToast")));
    EXPECT_TRUE(Shown(bomb->Part("Plus")));
    Picture("entry-panel-slots");
    CloseBuyPopup();
    EXPECT_FALSE(ShownBuyPopup());
    // A second tap takes the choice back, which must clear both the slot's status and its entry in
    // the static list.
    Tap(rocket->gameObject());
    EXPECT_EQ(rocket->status, PreBoosterIcon::Ready);
    EXPECT_TRUE(LevelBooster::useBoosterIDs.empty());
}

/// The entry panel over the player's own inventory, where the buy popup's purchases land.
class ReadyLevelBuyTest : public ReadyLevelTest {
protected:
    void SetUp() override { ScreenFixture::SetUp(); }
};

TEST_F(ReadyLevelBuyTest, ASlotHeldNoneOfIsBoughtFromThePopupAndChosen) {
    Open("7");
    const auto inventory = KMatchThree::Meta::PlayerData::inventory();
    // Brings the balance to 900, the price of one pack: a player holding 500 would earn 400.
    inventory->EarnItems("Coin", 900 - inventory->GetItemCount("Coin"));
    const auto shown = ShowPanel("7", false);
    ASSERT_TRUE(shown);
    const auto& bomb = shown->boosterItems[1];
    ASSERT_EQ(inventory->GetItemCount("Pre_BombBooster"), 0);
    Tap(bomb->gameObject());
    const auto popup = ShownBuyPopup();
    ASSERT_TRUE(popup);
    EXPECT_EQ(OfferedPack(), "Pre_BombBooster");
    Tap(popup->buyButton.Object(popup->gameObject().get()));
    EXPECT_FALSE(ShownBuyPopup());
    EXPECT_EQ(inventory->GetItemCount("Coin"), 0);
    EXPECT_EQ(inventory->GetItemCount("Pre_BombBooster"), 3);
    // The slot is not tapped again after the purchase: buying alone chooses it, whereas the bar's
    // booster still needs its icon pressed.
    EXPECT_EQ(bomb->status, PreBoosterIcon::Chosen) << "bought, the slot is chosen for the level";
    EXPECT_EQ(LevelBooster::useBoosterIDs, std::vector<std::string>{"Pre_BombBooster"});
}

TEST_F(ReadyLevelTest, TheFailPopupOffersAFreeBoosterOnlyWhenEveryGateIsOpen) {
    Open("26");
    const auto user = KMatchThree::Meta::PlayerData::userData();
    ASSERT_TRUE(user);
    bool advertReady = true;
    // Reads advertReady by reference, so the loop below can switch the advert on and off without
    // installing the callback again. The second callback reports success at once by calling
    // done(true).
    ReadyLevel::adverts().isRewardedReady = [&advertReady] { return advertReady; };
    ReadyLevel::adverts().showRewardAds = [](std::function<void(bool)> done) { done(true); };
    struct Case {
        const char* name;
        const char* level;
        bool ready;
        bool freeContinueUsed;
        bool offered;
    };
    // The rows after the first close one gate and leave the other two open, so the traced name
    // points to the gate that was ignored.
    const Case cases[] = {
        {"every gate open", "26", true, true, true},
        {"no rewarded advert", "26", false, true, false},
        {"free continue not used yet", "26", true, false, false},
        {"below the highest open level", "8", true, true, false},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        advertReady = entry.ready;
        user->freeContinue = entry.freeContinueUsed;
        const auto shown = ShowPanel(entry.level, true);
        ASSERT_TRUE(shown);
        EXPECT_EQ(Shown(shown->Part("FreeBooster")), entry.offered);
        EXPECT_EQ(Shown(shown->Part("Play")), !entry.offered);
    }
    // Sets both gates again so that this half does not depend on the row that ran last, which also
    // left the panel on level 8.
    advertReady = true;
    user->freeContinue = true;
    const auto shown = ShowPanel("26", true);
    // The index is checked before the cast below, which would turn a negative value into a huge
    // position.
    ASSERT_TRUE(shown && shown->freeBoosterIndex >= 0);
    Tap(shown->Part("FreeBooster"));
    const auto& offered = shown->boosterItems[static_cast<std::size_t>(shown->freeBoosterIndex)];
    EXPECT_EQ(offered->status, PreBoosterIcon::Free);
    EXPECT_EQ(LevelBooster::freeBoosterIDs, std::vector<std::string>{offered->mBooster->ID()});
    EXPECT_TRUE(Shown(shown->Part("FreeBooster/Dimmed")));
    Picture("fail-panel-free-booster");
    Tap(shown->Part("FreeBooster"));
    EXPECT_TRUE(Shown(shown->Part("FreeBooster/AlreadyGot"))) << "a second tap only tells it was taken";
    EXPECT_EQ(LevelBooster::freeBoosterIDs.size(), 1u);
}

} // namespace
} // namespace ScreensTest
