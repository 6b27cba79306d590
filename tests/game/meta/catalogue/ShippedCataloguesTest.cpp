/*
 * Runs the real launch steps over two content folders, the one from the build tree and the test's
 * own without a catalogue, and reads the result from the lives system, the named values and the
 * store packs. SetUp has already launched once, so each test calls Fresh and Forget before
 * launching again.
 */
#include "tests/game/meta/catalogue/CatalogueFixture.h"

#include "framework/core/launch/OnLaunchAttribute.h"
#include "game/meta/lives/LifeSystemData.h"

#include <gtest/gtest.h>

namespace {

using KMatchThree::Meta::PlayerData;
using Korvane::Features::LifeSystem;

class ShippedCataloguesTest : public CatalogueFixture {
protected:
    // The start of the game executable, with a few frames.
    static void LaunchTheGame() {
        Korvane::Utilities::OnLaunchAttribute::PreLaunch();
        Korvane::Utilities::OnLaunchAttribute::Launch();
        // Launch work that runs as routines only advances with frames, so a few pass before
        // anything is checked.
        for (int frame = 0; frame < 5; ++frame) Frame(1.0f / 60);
    }
};

TEST_F(ShippedCataloguesTest, TheLaunchReadsTheShippedCataloguesAndStartsTheLives) {
    Engine::ApplicationPaths::SetContentFolder(std::filesystem::path(KMT_BINARY_DIR) / "content");
    Fresh();
    Forget();
    LaunchTheGame();
    const auto lives = LifeSystem::Get();
    EXPECT_TRUE(Korvane::Store::StoreItem::storage().IsLoaded());
    EXPECT_NE(Korvane::Offers::Offer::storage().GetItemByID("NoAdsOffer"), nullptr);
    EXPECT_EQ(Korvane::UI::ReferenceValues::GetText("Lives"), "5");
    EXPECT_EQ(Korvane::UI::ReferenceValues::GetText("LiveSlots"), "5");
    EXPECT_EQ(Korvane::UI::ReferenceValues::GetText("Coin_symbol"), " Coins");
    // Put back ahead of the first ASSERT, which leaves the test body when it fails and would skip
    // this line. The packs below come from the storage already loaded.
    Engine::ApplicationPaths::SetContentFolder(content);
    ASSERT_NE(lives, nullptr);
    EXPECT_EQ(PlayerData::life()->count, 5);

    // The gift of a fresh install and a pack of the store page redeem from the shipped entries.
    Pack("first_install")->Redeem();
    EXPECT_EQ(Coins(), 200);
    EXPECT_EQ(Pack("no_ads")->GetAccessKeys(), std::vector<std::string>{"NoAds"});
    EXPECT_EQ(Pack("zirel_map")->GetAccessKeys(), std::vector<std::string>{"ZirelPass"});
}

TEST_F(ShippedCataloguesTest, WithoutALivesEntryEveryLivesFeatureStaysInert) {
    Fresh();
    Forget();
    LaunchTheGame();
    EXPECT_EQ(LifeSystem::Get(), nullptr);
    EXPECT_EQ(Korvane::UI::ReferenceValues::GetType("Lives"), std::nullopt);
    Korvane::Features::RefuelLivesStorePackItem refill;
    EXPECT_TRUE(refill.Has());
    refill.Redeem(false);
    EXPECT_EQ(PlayerData::life()->count, -1);
}

} // namespace
