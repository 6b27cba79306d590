/*
 * Drives the unlock offer page from a store catalogue to a finished purchase, and checks what the
 * rows show and what the player holds afterwards. The fixture encrypts a catalogue into a folder
 * of its own, loads it into the shared item storage and opens a popup host. A test then earns
 * coins or adds keychains, shows a page for a key and presses buttons, reading the rows back from
 * the host's object tree. Catalogue, player data and localization are process-wide, so SetUp
 * installs them and TearDown clears them. Coins must be earned before the page is shown when a
 * test expects a priced button, because the row is built from what is held then.
 */
#include "tests/framework/ui/composed/ComposedFixture.h"
#include "tests/game/meta/MetaFixture.h"

#include "engine/ui/sprites/Image.h"
#include "engine/ui/text/Label.h"
#include "framework/serialization/crypt/CryptUtils.h"
#include "framework/serialization/localization/LanguageContent.h"
#include "framework/serialization/localization/Localization.h"
#include "framework/serialization/stores/AssetManagerResource.h"
#include "framework/serialization/text/TemplateReader.h"
#include "framework/ui/buttons/Button.h"
#include "framework/ui/composed/elements/ComposedButton.h"
#include "framework/ui/composed/elements/ComposedText.h"
#include "game/meta/catalogue/StoreItem.h"
#include "game/meta/offers/Offer.h"
#include "game/meta/shop/StoreGoodButton.h"
#include "game/meta/shop/StoreItemOfferPage.h"
#include "game/meta/store/Inventory.h"
#include "game/meta/store/StoreData.h"

#include "engine/platform/ApplicationPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

using KMatchThree::Meta::PlayerData;
using namespace Korvane::Store;

// All five packs unlock "k", so a page for that key has more candidates than it shows. "late"
// stands first in the text but has order 3, which proves that the list is sorted and not taken as
// written. "first" and "alsoFirst" share order 1 to test a tie. Only "bundle" unlocks "extra", and
// only "first" has savings and an icon.
constexpr const char* storeText = R"( {
"type":"Korvane.Serialization.Storage<Korvane.Store.StoreItem>",
"items":{
{ "type":"Korvane.Store.Currency", "ID":"Coin", "symbol":"c" },
{ "type":"Korvane.Store.StorePackCurrency", "ID":"late", "currencyID":"Coin", "currencyCount":"300", "offerOrder":"3",
  "unlocks":{ "k" } },
{ "type":"Korvane.Store.StorePackCurrency", "ID":"first", "currencyID":"Coin", "currencyCount":"100", "offerOrder":"1",
  "savings":"0.25", "icon":"ui/coin", "unlocks":{ "k" } },
{ "type":"Korvane.Store.StorePackCurrency", "ID":"second", "currencyID":"Coin", "currencyCount":"200", "offerOrder":"2",
  "unlocks":{ "k" } },
{ "type":"Korvane.Store.StorePackCurrency", "ID":"alsoFirst", "currencyID":"Coin", "currencyCount":"5000",
  "offerOrder":"1", "unlocks":{ "k" } },
{ "type":"Korvane.Store.StorePackCurrency", "ID":"bundle", "currencyID":"Coin", "currencyCount":"100",
  "offerOrder":"9", "unlocks":{ "k", "extra" } }
}
})";

/// The shipped "Popup" host and store row element over a store catalogue shipped in the content folder.
class StoreRowsTest : public ComposedTesting::ComposedFixture {
protected:
    void SetUp() override {
        ComposedFixture::SetUp();
        // The catalogue and the templates name their classes as text, so the types are registered
        // before either is read.
        KMatchThree::RegisterMetaTypes();
        // The shop's own templates sit beside the UI framework's, in the shop's folder.
        ASSERT_GT(Korvane::Serialization::TemplateReader::LoadFolder(std::filesystem::path(KMT_BINARY_DIR) / "content" /
                                                                     "Templates" / "Shop"),
                  0u);
        std::vector<Korvane::ContentManager::AssetManager::Item> items;
        // The registry holds names only. "StoreItemComposed" is the row element that the tests
        // pass to the offer page; the others are the general elements of composed pages.
        for (const char* name : {"ComposedTitle", "ComposedText", "ComposedButton", "ComposedContainer",
                                 "ComposedHorizontalLayout", "StoreItemComposed"})
            items.push_back({name, ""});
        Korvane::ContentManager::AssetManager::Reset(std::make_shared<Korvane::ContentManager::AssetManager>(items));
        PlayerData::Reset();
        // The launch routine is completed on the spot, so the catalogue, the texts and the host
        // below are set up after it and not in the middle of it.
        Korvane::Coroutines::CoroutineCore::Routine::Create(Korvane::Core::App::StartLaunch(),
                                                            Korvane::Coroutines::CoroutineOptions::Default,
                                                            Korvane::Coroutines::CoroutineCore::Loop::Update, 0)
            ->Complete();
        ShipStore(storeText);
        // "Store/alsoFirst/title" is left out on purpose: the first test expects that row to show
        // the key itself. "{0}" in the savings text takes the percentage.
        Korvane::Localizations::Localization::content(
            Korvane::Localizations::LanguageContent::Create({{"Store/first/title", "Starter"},
                                                             {"Store/savings", "-{0}%"},
                                                             {"Store/own", "Owned"},
                                                             {"Popups/PackConflict/text", "You hold part of this pack"},
                                                             {"Popups/PackConflict/ok", "Buy anyway"}}));
        host = Host("ComposedPopup");
    }
    void TearDown() override {
        // A test may have installed a lambda that holds a reference to its own local counter. It
        // is dropped first, since that counter no longer exists once the test body has returned.
        StorePackCurrency::showNotEnough() = {};
        host.reset();
        Korvane::Localizations::Localization::content(nullptr);
        StoreItem::ResetStorage();
        PlayerData::Reset();
        Korvane::Core::App::Reset();
        ComposedFixture::TearDown();
    }
    /// Reads a store catalogue as the game ships it (encrypted under Data/) from a content folder of the
    /// test's own, then goes back to the build's content for the templates and sprites.
    static void ShipStore(const std::string& text) {
        // Remembered so that the folder in use before the call can be put back, whatever it was.
        const auto shipped = Engine::ApplicationPaths::ContentFolder();
        // The process ID keeps test processes that run at the same time out of each other's
        // folder.
        const auto folder = std::filesystem::temp_directory_path() / ("store-rows-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "Data");
        {
            // The inner block closes the stream before the storage reads the file; without it part
            // of the text could still sit in the stream's buffer.
            std::ofstream file(folder / "Data" / "Store.ks", std::ios::binary);
            // Encrypted with the storage's own key, so the ordinary loading path can read it back.
            file << Korvane::Utilities::CryptUtils::Encrypt(text, Korvane::Serialization::Storage<>::KEY());
        }
        Engine::ApplicationPaths::SetContentFolder(folder);
        StoreItem::ResetStorage();
        // The result is not used: the call makes the storage read its file now, while the content
        // folder still points at the temporary one. Left to a later first use, the read would look
        // in the restored folder instead.
        StoreItem::storage().items();
        // Restored before the temporary folder is deleted, so the content folder does not point at
        // a directory that is gone.
        Engine::ApplicationPaths::SetContentFolder(shipped);
        std::filesystem::remove_all(folder);
    }
    /// The row bodies shown on the host, in order.
    std::vector<std::shared_ptr<StoreGoodButton>> Rows() const {
        std::vector<std::shared_ptr<StoreGoodButton>> rows;
        for (const auto& body : host->gameObject()->GetComponentsInChildren<StoreGoodButton>()) rows.push_back(body);
        return rows;
    }
    /// Presses a row's buy button as the player does and lets the pages settle.
    static void PressBuy(const std::shared_ptr<StoreGoodButton>& row) {
        // Invokes the click event directly instead of sending a pointer press, so the handler runs
        // whether or not the button is showing. The child named "Buy" must exist, as nothing
        // checks for null here.
        Engine::ObjectReference::Find(*row->gameObject(), "Buy")->GetComponent<Korvane::Button>()->onClick.Invoke();
        Settle();
        Frame();
    }
    // Gives the label's text, or "<hidden>" when the child is missing, has no label or is inactive
    // through itself or a parent. These cases look alike to the caller, so a path must match the
    // row template exactly.
    static std::string Text(const std::shared_ptr<StoreGoodButton>& row, const std::string& path) {
        const auto object = Engine::ObjectReference::Find(*row->gameObject(), path);
        const auto label = object ? object->GetComponent<Engine::UI::Label>() : nullptr;
        // The label is null whenever the object is, so testing it first also guards the call on
        // the object.
        return label && object->activeInHierarchy() ? label->text() : "<hidden>";
    }

    std::shared_ptr<Korvane::ComposedPages::ComposedPage> host;
};

TEST_F(StoreRowsTest, TheUnlockPageListsTheFirstThreePacksByOfferOrderAndClosesOnABuy) {
    // 150 coins lie between the prices: enough for "first" at 100, too few for "second" at 200 and
    // "alsoFirst" at 5000.
    PlayerData::inventory()->EarnItems("Coin", 150);
    const auto page = std::make_shared<UnlockPackOfferPage>("k", "StoreItemComposed");
    ShowOn(host, page);
    // Five packs match the key and the page keeps three, so "late" (order 3) and "bundle" (order
    // 9) fall off the end.
    ASSERT_EQ(page->goods.size(), 3u);
    EXPECT_EQ(page->goods[0]->ID(), "first");
    // Equal orders keep the catalogue's sequence: "first" is written before "alsoFirst", so it
    // leads although both have order 1.
    EXPECT_EQ(page->goods[1]->ID(), "alsoFirst");
    EXPECT_EQ(page->goods[2]->ID(), "second");
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(Text(rows[0], "Title"), "Starter");
    EXPECT_EQ(Text(rows[1], "Title"), "Store/alsoFirst/title") << "a missing text shows its key";
    // The catalogue's fraction becomes a percentage: 0.25 gives 25, which "-{0}%" turns into
    // "-25%".
    EXPECT_EQ(Text(rows[0], "Savings/Label"), "-25%");
    EXPECT_EQ(Text(rows[1], "Savings/Label"), "<hidden>");
    EXPECT_TRUE(
        Engine::ObjectReference::Find(*rows[0]->gameObject(), "Icon")->GetComponent<Engine::UI::Image>()->enabled());
    // A pack without an icon keeps its "Icon" child and only has the image switched off, so the
    // lookup still finds it.
    EXPECT_FALSE(
        Engine::ObjectReference::Find(*rows[1]->gameObject(), "Icon")->GetComponent<Engine::UI::Image>()->enabled());
    // The label is the price followed by the currency's symbol, here 100 and "c".
    EXPECT_EQ(Text(rows[0], "Buy/Label"), "100c");
    EXPECT_EQ(Text(rows[1], "NoAction"), "5000c") << "too few coins: the price shows without a button";
    EXPECT_EQ(Text(rows[1], "Buy/Label"), "<hidden>");

    // Too few coins: the row's button does nothing and the page stays.
    Engine::ObjectReference::Find(*rows[1]->gameObject(), "Buy")->GetComponent<Korvane::Button>()->onClick.Invoke();
    // The click reached the row although its button is hidden, so this shows that the handler
    // itself refuses the purchase.
    EXPECT_EQ(PlayerData::inventory()->GetItemCount("Coin"), 150);
    EXPECT_TRUE(page->visible());

    Engine::ObjectReference::Find(*rows[0]->gameObject(), "Buy")->GetComponent<Korvane::Button>()->onClick.Invoke();
    // The page closes over the following frames, so visibility is checked only after the host has
    // settled.
    Settle();
    Frame();
    // 150 held less the price of 100.
    EXPECT_EQ(PlayerData::inventory()->GetItemCount("Coin"), 50);
    EXPECT_TRUE(PlayerData::store()->HasAccess("k"));
    EXPECT_FALSE(page->visible()) << "a buy closes the unlock page";
}

TEST_F(StoreRowsTest, CoinsSpentBeforeThePressBuyNothingAndThePlayerIsTold) {
    int told = 0;
    // Counts the calls of the shared callback. The reference to the local is valid only during
    // this test; TearDown removes the callback.
    StorePackCurrency::showNotEnough() = [&told] { ++told; };
    PlayerData::inventory()->EarnItems("Coin", 150);
    const auto page = std::make_shared<UnlockPackOfferPage>("k", "StoreItemComposed");
    ShowOn(host, page);
    const auto rows = Rows();
    ASSERT_FALSE(rows.empty());
    ASSERT_EQ(Text(rows[0], "Buy/Label"), "100c");
    // The row was built while 150 coins were held; 51 are spent elsewhere before the press.
    PlayerData::inventory()->SpendItems("Coin", 51);
    PressBuy(rows[0]);
    EXPECT_EQ(PlayerData::inventory()->GetItemCount("Coin"), 99);
    EXPECT_FALSE(PlayerData::store()->HasAccess("k"));
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(page->visible()) << "a press that bought nothing leaves the unlock page open";
    // 99 + 1 makes exactly the price, so this also covers the boundary: holding just enough is
    // enough.
    PlayerData::inventory()->EarnItems("Coin", 1);
    // Bought through the item itself and not through the row, to show that the callback stays
    // silent on the paying path wherever the purchase starts.
    EXPECT_TRUE(StoreItem::storage().GetItemByID<StorePackCurrency>("first")->Purchase());
    EXPECT_EQ(told, 1) << "a purchase that is paid says nothing";
}

// The shop's registration installs the conflict page: a pack whose key is already held asks on the "Popup" host
// before it is bought again, and the unlock page it was pressed on closes only once the purchase went through.
TEST_F(StoreRowsTest, AHeldKeyAsksOnTheConflictPageAndTheOfferPageClosesOnlyAfterTheBuy) {
    // The key is held through a chain named "gift", not through the pack's own ID. "bundle"
    // unlocks "k" and "extra", so the player has part of it without owning it.
    PlayerData::store()->AddKeychain("gift", {"k"});
    PlayerData::inventory()->EarnItems("Coin", 150);
    // ShowFor finds the host and builds the page itself, so the test has to fetch the page from
    // the host afterwards.
    UnlockPackOfferPage::ShowFor("extra");
    Settle();
    Frame();
    // The cast gives null when another kind of page is on top, which the next check turns into a
    // failure.
    const auto page = std::dynamic_pointer_cast<UnlockPackOfferPage>(host->GetCurrentPage());
    ASSERT_TRUE(page);
    const auto rows = Rows();
    // "bundle" is the only pack that unlocks "extra".
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_EQ(Text(rows[0], "Buy/Label"), "100c");

    PressBuy(rows[0]);
    const auto conflict = host->GetCurrentPage();
    // Compares the page objects: the unlock page still exists, but it is no longer the current
    // one.
    ASSERT_NE(conflict, page) << "the conflict page goes over the unlock page";
    std::vector<std::string> texts;
    for (const auto& text : host->gameObject()->GetComponentsInChildren<Korvane::ComposedPages::ComposedText>())
        texts.push_back(text->text());
    // An exact match, so the texts found under the host belong to the conflict page alone while it
    // covers the unlock page.
    EXPECT_EQ(texts, (std::vector<std::string>{"You hold part of this pack"}));
    const auto accept = host->gameObject()->GetComponentsInChildren<Korvane::ComposedPages::ComposedButton>();
    ASSERT_EQ(accept.size(), 1u);
    EXPECT_EQ(accept[0]->GetLabel(), "Buy anyway");
    EXPECT_EQ(PlayerData::inventory()->GetItemCount("Coin"), 150) << "nothing is paid before the player accepts";
    EXPECT_FALSE(PlayerData::store()->HasKeychain("bundle"));

    // Declined: the unlock page comes back, open.
    CloseOn(host);
    // The same page object returns, not a new one for the same key, so the later checks on it
    // still apply.
    EXPECT_EQ(host->GetCurrentPage(), page);
    EXPECT_TRUE(page->visible());
    EXPECT_FALSE(PlayerData::store()->HasKeychain("bundle"));

    // Accepted: paid and redeemed, and both pages are gone.
    const auto again = Rows();
    // The rows are looked up again because the unlock page was covered in between; those found
    // before are not relied on.
    ASSERT_EQ(again.size(), 1u);
    PressBuy(again[0]);
    const auto buttons = host->gameObject()->GetComponentsInChildren<Korvane::ComposedPages::ComposedButton>();
    ASSERT_EQ(buttons.size(), 1u);
    // PressBuy works on a store row, so the accept button of the conflict page is invoked directly
    // and followed by the same wait.
    buttons[0]->button()->onClick.Invoke();
    Settle();
    Frame();
    // One price is taken, 150 - 100, although buy was pressed twice: the declined press cost
    // nothing.
    EXPECT_EQ(PlayerData::inventory()->GetItemCount("Coin"), 50);
    EXPECT_TRUE(PlayerData::store()->HasKeychain("bundle"));
    EXPECT_TRUE(PlayerData::store()->HasAccess("extra"));
    EXPECT_FALSE(page->visible());
    // Accepting closes the conflict page and the unlock page beneath it, which leaves the host
    // empty.
    EXPECT_EQ(host->GetCurrentPage(), nullptr);
}

// The game reads the asset registry from the shipped list; its offer page must find its row there.
TEST_F(StoreRowsTest, TheShippedAssetListGivesTheOfferPageItsRowElement) {
    const auto items = Korvane::Serialization::AssetManagerResource::Load();
    ASSERT_TRUE(items);
    EXPECT_GT(Korvane::Serialization::AssetManagerResource::LoadTemplates(*items), 0u);
    // Replaces the short list that SetUp wrote by hand. From here on the row element resolves only
    // if the shipped list names it.
    Korvane::ContentManager::AssetManager::Reset(std::make_shared<Korvane::ContentManager::AssetManager>(*items));
    ASSERT_TRUE(Korvane::ContentManager::AssetManager::IsContains("StoreItemComposed"));
    PlayerData::inventory()->EarnItems("Coin", 150);
    const auto page = std::make_shared<UnlockPackOfferPage>("k", "StoreItemComposed");
    ShowOn(host, page);
    EXPECT_EQ(Rows().size(), 3u);
}

TEST_F(StoreRowsTest, AnOwnedPackShowsItsOwnedTextInsteadOfTheBuyButton) {
    // The chain carries the pack's own ID, and that is what makes it owned. The same key under
    // another ID, as with "gift" above, leads to the conflict page instead.
    PlayerData::store()->AddKeychain("first", {"k"});
    const auto page = std::make_shared<UnlockPackOfferPage>("k", "StoreItemComposed");
    ShowOn(host, page);
    const auto rows = Rows();
    ASSERT_FALSE(rows.empty());
    // "NoAction" is the label that shows the price when coins are short. No coins are earned here
    // either, so this also shows that the owned text goes before the price.
    EXPECT_EQ(Text(rows[0], "NoAction"), "Owned");
    EXPECT_EQ(Text(rows[0], "Buy/Label"), "<hidden>");
}

TEST_F(StoreRowsTest, AListTakesItsGroupsGoodsByOrder) {
    // Replaces the catalogue from SetUp. The orders are shuffled, one good belongs to another
    // group, and a topic stands among the packs to show that lists are not limited to packs.
    ShipStore(R"( {
"type":"Korvane.Serialization.Storage<Korvane.Store.StoreItem>",
"items":{
{ "type":"Korvane.Store.StoreTopic", "ID":"heading", "group":"a", "order":"0" },
{ "type":"Korvane.Store.StorePackCurrency", "ID":"p3", "group":"a", "order":"3" },
{ "type":"Korvane.Store.StorePackCurrency", "ID":"p1", "group":"a", "order":"1" },
{ "type":"Korvane.Store.StorePackCurrency", "ID":"other", "group":"b", "order":"1" },
{ "type":"Korvane.Store.StorePackCurrency", "ID":"p1b", "group":"a", "order":"1" }
}
})");
    // Reduces the goods to their IDs, so a failed comparison prints names and not pointers.
    auto ids = [](const std::vector<std::shared_ptr<StoreGood>>& goods) {
        std::vector<std::string> found;
        for (const auto& good : goods) found.push_back(good->ID());
        return found;
    };
    // "p1" and "p1b" both have order 1 and keep the catalogue's sequence; "other" is left out by
    // its group.
    EXPECT_EQ(ids(StoreList::Goods("a")), (std::vector<std::string>{"heading", "p1", "p1b", "p3"}));
    // Both groups appear here. The three goods of order 1 stay as written, so "other" comes
    // between "p1" and "p1b".
    EXPECT_EQ(ids(StoreList::Goods("")), (std::vector<std::string>{"heading", "p1", "other", "p1b", "p3"}));
}

} // namespace
