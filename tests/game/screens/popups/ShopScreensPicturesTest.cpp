/*
 * Puts the shop and lives screens on a real canvas, saves what was drawn as a PNG and counts
 * bright pixels in it, so a screen that loads but draws nothing fails. Screens come in two ways:
 * templates are instantiated on the canvas and started by InitializeOnLoad, while composed pages
 * are made in code and shown on the fixture's host. Either way some frames must pass before the
 * picture is taken. Templates, asset names, store items and the display are set up before each
 * test, since the screens draw on all of them.
 */
#include "tests/game/meta/settings/SettingsFixture.h"

#include "engine/display/Display.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"
#include "engine/ui/text/Label.h"
#include "framework/serialization/text/TemplateReader.h"
#include "game/meta/catalogue/StoreItem.h"
#include "game/meta/lives/LifePopups.h"
#include "game/meta/lives/LifeSystem.h"
#include "game/meta/settings/SettingsPage.h"
#include "game/meta/shop/BuyPopup.h"
#include "game/meta/shop/StoreConditions.h"
#include "game/meta/shop/StoreItemOfferPage.h"
#include "game/meta/store/Inventory.h"
#include "game/screens/registration/ScreenTypes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

using KMatchThree::Meta::PlayerData;

/// The shop's and the lives' screens over the shipped templates, catalogue and sprites, drawn in a
/// window when a display is there (as under xvfb-run) and headless otherwise; each picture goes to
/// the build's "screenshots" folder and is read back.
class ShopScreensPicturesTest : public SettingsFixture {
protected:
    // The order matters: screen types are registered before the templates that may use them are
    // read, and the display opens last, once the content is in place. If no template is found, the
    // fatal check ends SetUp and GoogleTest skips the test body, though TearDown still runs.
    void SetUp() override {
        SettingsFixture::SetUp();
        KMatchThree::RegisterScreenTypes();
        ASSERT_GT(Korvane::Serialization::TemplateReader::LoadFolder(std::filesystem::path(KMT_BINARY_DIR) / "content" /
                                                                     "Templates" / "Shop"),
                  0u);
        // The names of the building blocks that composed pages may ask for. "StoreItemComposed" is
        // also passed by name to the offer page below, so the two spellings must agree.
        std::vector<Korvane::ContentManager::AssetManager::Item> items;
        for (const char* name :
             {"ComposedTitle", "ComposedText", "ComposedButton", "ComposedButtonCancel", "ComposedImage",
              "ComposedSlider", "ComposedToggle", "ComposedValueSelector", "ComposedContainer", "ComposedScroll",
              "ComposedHorizontalLayout", "ComposedFlexibleSpace", "StoreItemComposed"})
            items.push_back({name, ""});
        Korvane::ContentManager::AssetManager::Reset(std::make_shared<Korvane::ContentManager::AssetManager>(items));
        Korvane::Store::StoreItem::ResetStorage();
        // Only the variable's presence counts, not its value. Without it the display opens
        // headless at the same size, so the pictures and their checks apply in both cases.
        const bool window = std::getenv("DISPLAY") != nullptr;
        Engine::Display::Open({!window, 540, 960, "KMatchThree"});
        Engine::Screen::SetResolution(540, 960);
    }
    // Store items and lives are shared state, so they are reset here to keep one test's changes
    // from the next. The display closes before the base fixture is torn down.
    void TearDown() override {
        Korvane::Store::StoreItem::ResetStorage();
        Korvane::Features::LifeSystem::Reset();
        Engine::Display::Close();
        SettingsFixture::TearDown();
    }
    /// Saves the screen under the name and reads the picture back.
    static std::shared_ptr<Engine::Texture> Picture(const std::string& name) {
        const auto folder = std::filesystem::path(KMT_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(folder);
        const auto path = (folder / name).string();
        // A failed save is recorded but does not stop the helper, which still tries to load the
        // file. A picture that cannot be loaded then counts as zero drawn pixels in Drawn.
        EXPECT_TRUE(Engine::Display::SaveScreenshot(path));
        return Engine::Texture::LoadPNG(path);
    }
    /// How many pixels of a picture's middle column are far from the dimmed page colour: drawn content.
    static int Drawn(const std::shared_ptr<Engine::Texture>& picture) {
        if (!picture) return 0;
        int drawn = 0;
        // Every fourth row is sampled, so a picture 960 high gives 240 samples, and the tests'
        // "more than 20" asks for at least 21 bright ones.
        for (int y = 0; y < picture->height(); y += 4) {
            const auto pixel = picture->GetPixel(picture->width() / 2, y);
            // The three channels are added: (100, 100, 100) makes exactly 300 and is not counted,
            // while (101, 100, 100) is.
            if (pixel.r + pixel.g + pixel.b > 300) ++drawn;
        }
        return drawn;
    }
    // The twenty frames let the page build and lay itself out before a picture is taken. Pages
    // share one host, so each must be closed with CloseOn before the next is shown.
    void Show(const std::shared_ptr<Korvane::ComposedPages::Page>& page) {
        ShowOn(host, page);
        Frames(20);
    }
};

TEST_F(ShopScreensPicturesTest, TheBoosterPopupSellsThreeHammersForNineHundredCoins) {
    const auto popup = Engine::Templates::Instantiate("BuyBoosterPopup", canvas->transform());
    ASSERT_TRUE(popup);
    // The template's popup has to be initialised before BuyPopup::Open, which is given only an
    // item and texts and so relies on a popup already being there.
    Korvane::Behaviour::InitializeOnLoad();
    // One coin short of the price, the nearest amount that must still be refused.
    PlayerData::inventory()->EarnItems("Coin", 899);
    ASSERT_TRUE(
        BuyPopup::Open({"Ingame_HammerBooster", "ui/star"}, "Hammer", "Breaks one piece of the board", [](bool) {}));
    Settle();
    Frames(20);
    // Looked up by ID instead of through the instantiated object, so the test also proves that
    // Open showed the popup registered under that ID.
    const auto shown = std::dynamic_pointer_cast<BuyPopup>(Korvane::PopupPages::PopupPage::ByID(BuyPopup::popupID));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->currencyCount, 900) << "the shipped catalogue sells each booster through a pack of its ID";
    EXPECT_EQ(shown->itemCount, 3);
    EXPECT_GT(Drawn(Picture("buy-booster-popup.png")), 20);
    shown->OnClickBuy();
    // A few frames give a wrongly accepted purchase time to close the popup or take coins, so
    // finding both unchanged means something.
    Frames(5);
    EXPECT_TRUE(shown->IsShown()) << "899 coins do not buy a 900 pack";
    EXPECT_EQ(PlayerData::inventory()->GetItemCount("Coin"), 899);
}

TEST_F(ShopScreensPicturesTest, TheStorePageShowsItsCardsTicketAndCoinsWithAdvertsOff) {
    // Set before the page is created, so its conditions already see adverts as off when it first
    // decides what to show. The switch is static, hence the Reset at the end.
    Korvane::Store::StoreConditions::adsEnabled() = [] { return false; };
    // More than the coin label has room for: any amount of seven digits is past 999999, so the
    // label shows its cap with a plus sign instead of the number.
    PlayerData::inventory()->EarnItems("Coin", 1'234'567);
    const auto page = Engine::Templates::Instantiate("StorePage", canvas->transform());
    ASSERT_TRUE(page);
    Korvane::Behaviour::InitializeOnLoad();
    page->SetActive(true);
    Frames(20);
    EXPECT_GT(Drawn(Picture("store-page.png")), 20);
    const auto coins = Engine::ObjectReference::Find(*page, "Coins/Label");
    ASSERT_TRUE(coins);
    EXPECT_EQ(coins->GetComponent<Engine::UI::Label>()->text(), "999999+");
    EXPECT_FALSE(Engine::ObjectReference::Find(*page, "Ticket")->activeSelf())
        << "adverts off: the advert ticket without a countdown goes";
    // The bundle and the advert removal offer must stay, which shows that turning adverts off
    // hides the ticket alone and not every special card.
    EXPECT_TRUE(Engine::ObjectReference::Find(*page, "Bundle")->activeSelf());
    EXPECT_TRUE(Engine::ObjectReference::Find(*page, "NoAds")->activeSelf());
    Korvane::Store::StoreConditions::Reset();
}

TEST_F(ShopScreensPicturesTest, TheComposedScreensDrawOnTheShippedHost) {
    // The composed pages take their words by key, so the table goes in before the first page is
    // made. It covers all three screens below.
    Korvane::Localizations::Localization::content(
        Korvane::Localizations::LanguageContent::Create({{"Pages/Settings/title", "Settings"},
                                                         {"Pages/Settings/language", "Language"},
                                                         {"Pages/Settings/music", "Music"},
                                                         {"Pages/Settings/sounds", "Sounds"},
                                                         {"Pages/Settings/support", "Support"},
                                                         {"Pages/Settings/vibe", "Vibration"},
                                                         {"Languages/English", "English"},
                                                         {"Popups/LoseLife/title", "Leave the level?"},
                                                         {"Popups/LoseLife/message", "You will lose a life."},
                                                         {"Popups/LoseLife/resume", "Keep playing"},
                                                         {"Popups/LoseLife/close", "Leave"},
                                                         {"Store/own", "Owned"}}));
    Show(std::make_shared<KMatchThree::SettingsPage>());
    EXPECT_GT(Drawn(Picture("settings-page.png")), 20);
    // Closing before the next Show keeps this page out of the next picture, where its pixels could
    // make an undrawn page pass.
    CloseOn(host);

    // The first name is the pack on offer and the second the card that draws it, one of the assets
    // registered in SetUp.
    Show(std::make_shared<Korvane::Store::UnlockPackOfferPage>("NoAds", "StoreItemComposed"));
    EXPECT_GT(Drawn(Picture("unlock-offer-page.png")), 20);
    CloseOn(host);

    Show(std::make_shared<Korvane::Features::LoseLifePopup>());
    EXPECT_GT(Drawn(Picture("lose-life-popup.png")), 20);
    CloseOn(host);
}

} // namespace
