/*
 * Drives the coin counter, the booster popup, the pack grant and the store page against a small
 * catalogue written below. Screens are built in code: objects are made under a root, components
 * are added, and each component finds its parts by path, so the names given to the children must
 * match the paths set. Tests then change coins, keys, clock or advert hooks, fire a refresh or a
 * click, and read the labels and active flags back. The hooks and registries are static, which is
 * why the fixture resets them both before and after a test.
 */
#include "tests/game/meta/catalogue/CatalogueFixture.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/sprites/Image.h"
#include "engine/ui/text/Label.h"
#include "framework/serialization/localization/Localization.h"
#include "framework/ui/buttons/Button.h"
#include "framework/ui/labels/LabelFormat.h"
#include "framework/ui/popups/PopupPage.h"
#include "game/meta/clock/MetaClock.h"
#include "game/meta/shop/BuyPopup.h"
#include "game/meta/shop/CoinInfo.h"
#include "game/meta/shop/ShopGrant.h"
#include "game/meta/shop/Store.h"
#include "game/meta/shop/StoreCard.h"
#include "game/meta/shop/StoreConditions.h"
#include "game/meta/shop/StoreGoodButton.h"
#include "game/meta/shop/StoreTicket.h"

#include <gtest/gtest.h>

namespace {

using KMatchThree::Meta::PlayerData;
using Korvane::Store::StoreConditions;

// The numbers are picked so that results can't be confused. The hammer pack costs 900 coins but
// gives 5 back with 3 hammers, so a purchase with 900 coins ends at 5, not 0. The "coins_s" pack
// costs 0, which makes it free, and lists an item "Unknown" between the coins and the hammers to
// test skipping. The video pack gives 50 coins.
constexpr std::string_view shopItems = R"(
{ "type":"Korvane.Store.Currency", "ID":"Coin", "symbol":"c" },
{ "type":"Korvane.Store.StorePackCurrency", "ID":"Ingame_HammerBooster", "currencyID":"Coin", "currencyCount":"900",
  "unlocks":{ "hammerBought" },
  "items":{ { "type":"Korvane.Store.StorePackItemCount", "itemID":"Coin", "count":"5" },
            { "type":"Korvane.Store.StorePackItemCount", "itemID":"Ingame_HammerBooster", "count":"3" } } },
{ "type":"Korvane.Store.StorePackCurrency", "ID":"coins_s", "currencyID":"Coin", "currencyCount":"0",
  "items":{ { "type":"Korvane.Store.StorePackItemCount", "itemID":"Coin", "count":"1000" },
            { "type":"Korvane.Store.StorePackItemCount", "itemID":"Unknown", "count":"1" },
            { "type":"Korvane.Store.StorePackItemCount", "itemID":"Ingame_HammerBooster", "count":"2" } } },
{ "type":"Korvane.Store.StorePackRewardedVideo", "ID":"video",
  "items":{ { "type":"Korvane.Store.StorePackItemCount", "itemID":"Coin", "count":"50" } } }
)";

/// An object under a parent, with a component of kind C.
template <class C>
std::shared_ptr<C> Child(const std::shared_ptr<Engine::GameObject>& parent, const std::string& name) {
    const auto object = Engine::GameObject::CreateWithRectTransform(name);
    // The parent link is what lets a component reach the object by a path such as "Free/Watch".
    object->transform()->SetParent(parent->transform(), false);
    return object->AddComponent<C>();
}

// Puts a LabelFormat beside the label, with a pattern made of the one argument "value", which the
// fixture's Value() reads back.
std::shared_ptr<Korvane::UI::LabelFormat> Format(const std::shared_ptr<Engine::GameObject>& parent,
                                                 const std::string& name) {
    const auto label = Child<Engine::UI::Label>(parent, name);
    const auto format = label->gameObject()->AddComponent<Korvane::UI::LabelFormat>();
    format->format = "{value}";
    return format;
}

/// The shop's screens made in code over a shipped catalogue, a fake clock and advert switches.
class ShopScreensTest : public CatalogueFixture {
protected:
    // The static state is cleared before the catalogue is shipped, so a test starts with no
    // registered popup, no animated grant and default store conditions.
    void SetUp() override {
        CatalogueFixture::SetUp();
        Korvane::PopupPages::PopupPage::ResetRegistry();
        StoreConditions::Reset();
        Korvane::Store::ShopGrant::animated() = {};
        ShipStore(shopItems);
    }
    void TearDown() override {
        Korvane::PopupPages::PopupPage::ResetRegistry();
        StoreConditions::Reset();
        Korvane::Store::ShopGrant::animated() = {};
        objects.clear();
        // The screens' objects are scene roots: they go with the scene, not at the program's exit.
        Engine::Scene::Clear();
        CatalogueFixture::TearDown();
    }
    std::shared_ptr<Engine::GameObject> Root(const std::string& name) {
        objects.push_back(Engine::GameObject::CreateWithRectTransform(name));
        return objects.back();
    }
    // Spends whatever is held and then earns the wanted number, so the balance ends at exactly
    // that number whatever came before.
    static void SetCoins(std::int32_t coins) {
        auto inventory = PlayerData::inventory();
        inventory->SpendItems("Coin", inventory->GetItemCount("Coin"));
        inventory->EarnItems("Coin", coins);
    }
    /// A booster popup with its parts, opened on a booster.
    std::shared_ptr<BuyPopup> MakeBuyPopup() {
        const auto root = Root("BuyBoosterPopup");
        // The root stays inactive while the popup gets its children and paths, so nothing that
        // runs on activation meets a half-built popup.
        root->SetActive(false);
        const auto popup = root->AddComponent<BuyPopup>();
        // BuyPopup::Open is static and is handed no popup; this ID and the registration below are
        // what lead it to this one.
        popup->popupPageID = BuyPopup::popupID;
        Format(root, "Title");
        Format(root, "Desc");
        Child<Engine::UI::Label>(root, "Count");
        Child<Engine::UI::Label>(root, "Price");
        Child<Korvane::Button>(root, "Buy");
        Child<Korvane::Button>(root, "Card");
        popup->labelTitle.SetPath("Title");
        popup->labelDesc.SetPath("Desc");
        popup->labelCount.SetPath("Count");
        popup->labelPrice.SetPath("Price");
        popup->buyButton.SetPath("Buy");
        popup->goCard.SetPath("Card");
        // As the launch registers a popup of the scene that starts hidden.
        Korvane::Behaviour::Register(popup);
        return popup;
    }
    std::string Text(const std::shared_ptr<Engine::GameObject>& root, const std::string& path) const {
        const auto object = Engine::ObjectReference::Find(*root, path);
        const auto label = object ? object->GetComponent<Engine::UI::Label>() : nullptr;
        return label ? label->text() : "<none>";
    }
    static std::string Value(const std::shared_ptr<Engine::GameObject>& root, const std::string& path) {
        const auto object = Engine::ObjectReference::Find(*root, path);
        const auto format = object ? object->GetComponent<Korvane::UI::LabelFormat>() : nullptr;
        const auto value = format ? format->Get("value") : std::nullopt;
        return value ? *value : "<none>";
    }

    // Keeps the roots alive during the test; TearDown empties it before the scene is cleared.
    std::vector<std::shared_ptr<Engine::GameObject>> objects;
};

TEST_F(ShopScreensTest, TheCoinCounterShowsTheCoinsUpToSixNinesAndFollowsTheRefresh) {
    const auto root = Root("Coins");
    Format(root, "Label");
    const auto counter = root->AddComponent<CoinInfo>();
    counter->labelCoin.SetPath("Label");
    // 999,999 is the last number shown in full. From 1,000,000 on the text stays at "999999+",
    // however many coins there are.
    const std::pair<std::int32_t, const char*> cases[] = {
        {0, "0"}, {999'999, "999999"}, {1'000'000, "999999+"}, {1'234'567, "999999+"}};
    for (const auto& [coins, shown] : cases) {
        SetCoins(coins);
        // The new balance is read after a refresh, since that is the signal the counter is
        // expected to follow.
        Korvane::UI::UIRefresh::Invoke();
        EXPECT_EQ(Value(root, "Label"), shown) << coins;
    }
}

TEST_F(ShopScreensTest, TheBoosterPopupBuysOnlyWhenTheCoinsCoverThePrice) {
    const auto popup = MakeBuyPopup();
    // A list rather than a flag, so that the callback's value and the number of calls are both
    // checked: empty while the popup waits, a single true after the purchase.
    std::vector<bool> returned;
    ASSERT_TRUE(BuyPopup::Open({"Ingame_HammerBooster", ""}, "Hammer", "Smash one piece",
                               [&](bool bought) { returned.push_back(bought); }));
    // Gives the popup a second to finish opening before its state is read.
    Seconds(1);
    ASSERT_TRUE(popup->IsShown());
    const auto root = popup->gameObject();
    EXPECT_EQ(Value(root, "Title"), "Hammer");
    EXPECT_EQ(Text(root, "Price"), "900");
    EXPECT_EQ(Text(root, "Count"), "x3");

    // One coin short of 900. The click must leave the coins, the unlock and the callback
    // untouched.
    SetCoins(899);
    popup->OnClickBuy();
    Seconds(1);
    EXPECT_TRUE(popup->IsShown()) << "too few coins leave the popup open";
    EXPECT_EQ(Coins(), 899);
    EXPECT_TRUE(returned.empty());
    EXPECT_FALSE(Keys()->HasAccess("hammerBought"));

    // Exactly the price is enough, so the limit includes 900 itself: 900 - 900 + 5 leaves 5 coins.
    SetCoins(900);
    popup->OnClickBuy();
    Seconds(1);
    EXPECT_FALSE(popup->IsShown());
    EXPECT_EQ(Coins(), 5) << "the price is spent, the pack's coins granted";
    EXPECT_EQ(PlayerData::inventory()->GetItemCount("Ingame_HammerBooster"), 3);
    // The redeemed pack leaves a keychain under its own ID.
    EXPECT_TRUE(Keys()->HasKeychain("Ingame_HammerBooster"));
    EXPECT_EQ(returned, std::vector<bool>{true});
}

TEST_F(ShopScreensTest, ABoosterWithoutACoinPackCanNotBeBoughtAndForgetsTheLastPrice) {
    const auto popup = MakeBuyPopup();
    const auto root = popup->gameObject();
    bool returned = false;
    // The popup is first given a booster that has a pack, so that a price of 900 is there to be
    // forgotten by the next call.
    popup->SetBooster({"Ingame_HammerBooster", ""}, "Hammer", "", {});
    EXPECT_EQ(Text(root, "Price"), "900");
    // The catalogue has no pack with this ID, so the popup must drop the pack of the call before
    // along with its texts.
    popup->SetBooster({"Pre_BombBooster", ""}, "Bomb", "", [&](bool) { returned = true; });
    EXPECT_EQ(popup->shopPack, nullptr);
    EXPECT_EQ(Text(root, "Price"), "");
    EXPECT_EQ(Text(root, "Count"), "");
    EXPECT_FALSE(Engine::ObjectReference::Find(*root, "Card")->activeSelf());
    EXPECT_FALSE(Engine::ObjectReference::Find(*root, "Buy")->GetComponent<Korvane::Button>()->interactable());
    SetCoins(5000);
    // Calls the handler directly, past the disabled button: with no pack the method itself must
    // refuse, even with 5000 coins at hand.
    popup->OnClickBuy();
    EXPECT_EQ(Coins(), 5000) << "nothing is charged";
    EXPECT_FALSE(returned);
}

TEST_F(ShopScreensTest, AnAnimatedGrantTakesThePackInsteadOfTheDirectRedeem) {
    std::vector<std::string> granted;
    // This hook notes the pack and reports that it is done, but redeems nothing. Any coins after
    // the grant would then come from a direct redeem running as well.
    Korvane::Store::ShopGrant::animated() = [&](std::shared_ptr<Korvane::Store::StorePack> pack,
                                                std::function<void()> done) {
        granted.push_back(pack->ID());
        done();
    };
    bool done = false;
    Korvane::Store::ShopGrant::Grant(Pack("coins_s"), [&] { done = true; });
    EXPECT_EQ(granted, std::vector<std::string>{"coins_s"});
    EXPECT_TRUE(done);
    EXPECT_EQ(Coins(), 0) << "the animated grant redeems by itself";
    // Without a hook the grant goes back to redeeming directly, and the pack's 1000 coins arrive.
    // The call also shows that the done callback may be left out.
    Korvane::Store::ShopGrant::animated() = {};
    Korvane::Store::ShopGrant::Grant(Pack("coins_s"));
    EXPECT_EQ(Coins(), 1000);
}

/// A store page with one card and one advert ticket, made in code.
class StorePageTest : public ShopScreensTest {
protected:
    void SetUp() override {
        ShopScreensTest::SetUp();
        // Names a sprite for the hammer and none for other ids, among them the "Unknown" item that
        // the card is expected to skip.
        StoreConditions::boosterIcon() = [](const std::string& id) {
            return id == "Ingame_HammerBooster" ? std::string("ui/star") : std::string();
        };
        root = Root("Store");
        // The page is built while inactive; Open() shows it once the cards, tickets and paths are
        // complete.
        root->SetActive(false);
        page = root->AddComponent<Store>();
        const auto cardObject = Engine::GameObject::CreateWithRectTransform("Card");
        cardObject->transform()->SetParent(root->transform(), false);
        card = cardObject->AddComponent<StoreCard>();
        card->storeID = "coins_s";
        // An icon and a count label are added together for each slot, so the same index in both
        // lists means the same holder. There are three slots and the pack fills two, which leaves
        // one to be hidden.
        for (int slot = 0; slot < 3; ++slot) {
            const auto holder = Engine::GameObject::CreateWithRectTransform("Slot" + std::to_string(slot));
            holder->transform()->SetParent(cardObject->transform(), false);
            Child<Engine::UI::Image>(holder, "Icon");
            Child<Engine::UI::Label>(holder, "Count");
            card->itemIcons.emplace_back();
            card->itemIcons.back().SetPath("Slot" + std::to_string(slot) + "/Icon");
            card->labelItemCounts.emplace_back();
            card->labelItemCounts.back().SetPath("Slot" + std::to_string(slot) + "/Count");
        }
        const auto ticketObject = Engine::GameObject::CreateWithRectTransform("Ticket");
        ticketObject->transform()->SetParent(root->transform(), false);
        ticket = ticketObject->AddComponent<StoreTicket>();
        ticket->storeID = "video";
        // These three groups must exist before the next lines, which look up "Free" and "Timer" by
        // path to hang the button and the label under them.
        for (const char* part : {"Free", "Timer", "NoAds"}) Child<Engine::UI::Image>(ticketObject, part);
        Child<Korvane::Button>(Engine::ObjectReference::Find(*ticketObject, "Free"), "Watch");
        Format(Engine::ObjectReference::Find(*ticketObject, "Timer"), "Label");
        Format(ticketObject, "Count");
        ticket->goFreeGrp.SetPath("Free");
        ticket->freeButton.SetPath("Free/Watch");
        ticket->goButtonTimer.SetPath("Timer");
        ticket->labelTimer.SetPath("Timer/Label");
        ticket->goButtonNoAds.SetPath("NoAds");
        ticket->labelCount.SetPath("Count");
    }
    // Switching off first makes sure that a real activation follows, even when the page is already
    // open.
    void Open() {
        root->SetActive(false);
        root->SetActive(true);
    }
    // Reads the object's own flag, not whether its parents are shown, so a child can count as
    // shown under a hidden parent. The path has to exist, because the found object is used without
    // a check.
    bool Shown(const std::string& path) const { return Engine::ObjectReference::Find(*root, path)->activeSelf(); }

    std::shared_ptr<Engine::GameObject> root;
    std::shared_ptr<Store> page;
    std::shared_ptr<StoreCard> card;
    std::shared_ptr<StoreTicket> ticket;
};

TEST_F(StorePageTest, ACardFillsTheCoinSlotAndKnownBoostersAndHidesOnceSoldOut) {
    Open();
    EXPECT_TRUE(Shown("Card"));
    // The coins come as a bare number, while boosters carry an "x" before theirs.
    EXPECT_EQ(Text(root, "Card/Slot0/Count"), "1000");
    EXPECT_EQ(Text(root, "Card/Slot1/Count"), "x2") << "the unknown item is skipped, the hammer takes slot 1";
    EXPECT_TRUE(Shown("Card/Slot1"));
    EXPECT_FALSE(Shown("Card/Slot2"));
    // The sold-out mark is a key made of "soldout_" and the pack's ID. The card is already open,
    // so the refresh below is what makes it look at the key again.
    Keys()->AddKeychain("marker", {"soldout_coins_s"});
    Korvane::UI::UIRefresh::Invoke();
    EXPECT_FALSE(Shown("Card")) << "a sold-out card is hidden";
}

// The cards' buy buttons, pressed as a finger would: a free pack is taken, a priced one buys only with the price
// held; each press grants once however often the page was redrawn before it.
TEST_F(StorePageTest, ACardsBuyButtonTakesAFreePackOrBuysAtItsPriceOncePerPress) {
    // A second card, over the pack that costs 900, so a free and a priced button stand on the same
    // page.
    const auto priced = Engine::GameObject::CreateWithRectTransform("Priced");
    priced->transform()->SetParent(root->transform(), false);
    priced->AddComponent<StoreCard>()->storeID = "Ingame_HammerBooster";
    for (const auto& holder : {card->gameObject(), priced}) {
        const auto body = holder->AddComponent<Korvane::Store::StoreGoodButton>();
        // The inner call makes the button and the outer one hangs the price label under it, which
        // gives the paths "Buy" and "Buy/Price" used below.
        Child<Engine::UI::Label>(Child<Korvane::Button>(holder, "Buy")->gameObject(), "Price");
        body->buy.SetPath("Buy");
        body->cost.SetPath("Buy/Price");
    }
    // Fires the button's click event rather than calling a handler, so the test also covers how
    // the handlers are attached.
    const auto press = [this](const std::string& path) {
        Engine::ObjectReference::Find(*root, path)->GetComponent<Korvane::Button>()->onClick.Invoke();
    };
    const auto hammers = [] { return PlayerData::inventory()->GetItemCount("Ingame_HammerBooster"); };
    SetCoins(899);
    Open();
    // A second redraw before any press. If each redraw attached one more handler, the free pack
    // would pay twice and leave 2899 coins instead of 1899.
    Korvane::UI::UIRefresh::Invoke();
    EXPECT_EQ(Text(root, "Card/Buy/Price"), Korvane::Localizations::Localization::localized("Store/take"));
    // The price is the count followed by the currency's symbol, which the catalogue sets to "c".
    EXPECT_EQ(Text(root, "Priced/Buy/Price"), "900c");

    press("Priced/Buy");
    EXPECT_EQ(Coins(), 899) << "short of the price the button does nothing";
    EXPECT_EQ(hammers(), 0);
    // 899 coins plus the pack's 1000 make 1899, and its 2 hammers are the first ones held.
    press("Card/Buy");
    EXPECT_EQ(Coins(), 1899) << "the free pack's coins, once";
    EXPECT_EQ(hammers(), 2);
    // The test fires no refresh between the two presses, so the grant itself has to redraw the
    // priced card. The purchase ends at 1004 coins, and 3 more hammers make 5.
    press("Priced/Buy");
    EXPECT_EQ(Coins(), 1899 - 900 + 5) << "the redraw after the grant armed the priced button";
    EXPECT_EQ(hammers(), 5);
    EXPECT_TRUE(Keys()->HasAccess("hammerBought"));
}

TEST_F(StorePageTest, AnAdvertTicketWatchesCountsDownToMidnightAndHidesWithAdvertsOff) {
    bool ready = true;
    Korvane::Store::StorePackRewardedVideo::isRewardedReady() = [&] { return ready; };
    // The advert succeeds at once, so the reward and the countdown are in place as soon as the
    // click returns.
    Korvane::Store::StorePackRewardedVideo::showRewardAds() = [](std::function<void()> onSuccess) { onSuccess(); };
    // At 22:00 midnight is two hours away, which gives the "02:00:00" expected after the watch.
    SetClock(1, 22, 0);
    Open();
    EXPECT_EQ(Value(root, "Ticket/Count"), "50");
    EXPECT_TRUE(Shown("Ticket"));
    EXPECT_TRUE(Shown("Ticket/Free/Watch"));
    EXPECT_FALSE(Shown("Ticket/NoAds"));
    // Nothing has been watched yet, so the ticket offers the button and no countdown runs.
    EXPECT_FALSE(ticket->IsTimerOn());

    Engine::ObjectReference::Find(*root, "Ticket/Free/Watch")->GetComponent<Korvane::Button>()->onClick.Invoke();
    EXPECT_EQ(Coins(), 50);
    EXPECT_TRUE(ticket->IsTimerOn()) << "watched today: a countdown to tomorrow 00:00";
    EXPECT_FALSE(Shown("Ticket/Free/Watch"));
    EXPECT_EQ(Value(root, "Ticket/Timer/Label"), "02:00:00");
    // Advance moves the fake clock and Seconds lets the page run so that it rewrites the label.
    // The two are separate: 2:00:00 less 90 seconds is 1:58:30, and the 2 seconds of frames don't
    // count.
    clock.Advance(std::chrono::seconds(90));
    Seconds(2);
    EXPECT_EQ(Value(root, "Ticket/Timer/Label"), "01:58:30");

    // Adverts go off while the countdown still has 1:58:30 left, to show that the countdown has
    // the stronger say in keeping the ticket visible.
    StoreConditions::adsEnabled() = [] { return false; };
    Korvane::UI::UIRefresh::Invoke();
    EXPECT_TRUE(Shown("Ticket")) << "a running countdown keeps the ticket on show";
    // Two hours is more than the time left, so the clock passes midnight by 90 seconds and the
    // label must stop at zero instead of going negative.
    clock.Advance(std::chrono::hours(2));
    Seconds(2);
    EXPECT_FALSE(ticket->IsTimerOn());
    EXPECT_EQ(Value(root, "Ticket/Timer/Label"), "00:00:00");
    // The countdown has ended but no refresh has come yet, so the ticket is still there with its
    // "NoAds" group; the refresh below takes it away.
    EXPECT_TRUE(Shown("Ticket/NoAds")) << "after midnight with adverts off nothing can be watched";
    Korvane::UI::UIRefresh::Invoke();
    EXPECT_FALSE(Shown("Ticket")) << "adverts off and no countdown: the ticket goes";
}

// Needs no fixture, as the text is made by a static function from the time span alone.
TEST(StoreTicketText, CountdownsAreHoursMinutesSeconds) {
    using namespace std::chrono;
    EXPECT_EQ(StoreTicket::TimeLeftText(duration_cast<Korvane::TimeSpan>(hours(1) + minutes(5) + seconds(3))),
              "01:05:03");
    EXPECT_EQ(StoreTicket::TimeLeftText(duration_cast<Korvane::TimeSpan>(seconds(59))), "00:00:59");
    // Hours are not wrapped into days: 25 hours stay "25:00:00" and don't become "01:00:00".
    EXPECT_EQ(StoreTicket::TimeLeftText(duration_cast<Korvane::TimeSpan>(hours(25))), "25:00:00");
}

} // namespace
