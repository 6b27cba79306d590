/*
 * Tries to buy a pack one coin short and again with the exact price, and checks the player's data
 * after both. The warning is followed to its two ends: the list of toasts kept by Toast and the
 * label text of a WarningToast built by hand. Much of this state is static, so each test has to
 * set it up and empty it again.
 */
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/text/Label.h"
#include "framework/serialization/localization/LanguageContent.h"
#include "framework/serialization/localization/Localization.h"
#include "framework/ui/labels/LabelFormat.h"
#include "game/meta/catalogue/StoreItem.h"
#include "game/meta/player/PlayerData.h"
#include "game/meta/store/Inventory.h"
#include "game/meta/store/StoreData.h"
#include "game/screens/views/WarningToast.h"
#include "services/registration/ServicesTypes.h"
#include "services/toast/Toast.h"
#include "tests/game/meta/MetaFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using KMatchThree::Meta::PlayerData;
using KMatchThree::Services::Toast;

/// The game's services installed over a fresh player, with a warning toast on screen.
class ShopToastTest : public MetaFixture {
protected:
    void SetUp() override {
        MetaFixture::SetUp();
        Toast::Reset();
        Korvane::Services::RegisterServicesTypes();
        // The expected message is this translated text, so without the table the comparisons with
        // it would fail.
        Korvane::Localizations::Localization::content(
            Korvane::Localizations::LanguageContent::Create({{"Store/notEnough", "Not enough coins"}}));
        const auto root = Engine::GameObject::CreateWithRectTransform("Toast");
        toast = root->AddComponent<WarningToast>();
        const auto body = Engine::GameObject::CreateWithRectTransform("Body");
        // Body has to hang under the toast's own object, as both references below name it by the
        // path "Body".
        body->transform()->SetParent(root->transform(), false);
        body->AddComponent<Engine::UI::Label>();
        format = body->AddComponent<Korvane::UI::LabelFormat>();
        toast->goToast.SetPath("Body");
        toast->labelFormat.SetPath("Body");
    }
    void TearDown() override {
        // The fixture's own pointers are let go before the scene is cleared, so they do not keep
        // the components alive. The static state after that would otherwise reach into the next
        // test.
        toast.reset();
        format.reset();
        Engine::Scene::Clear();
        Korvane::Localizations::Localization::content(nullptr);
        Korvane::Store::StorePackCurrency::showNotEnough() = {};
        Toast::Reset();
        MetaFixture::TearDown();
    }
    // A pack that costs the given number of coins and opens the single access key "k".
    static std::shared_ptr<Korvane::Store::StorePackCurrency> Pack(int price) {
        auto pack = std::make_shared<Korvane::Store::StorePackCurrency>();
        pack->ID("pack");
        pack->currencyID = "Coin";
        pack->currencyCount = price;
        pack->unlocks = {"k"};
        return pack;
    }

    std::shared_ptr<WarningToast> toast;
    std::shared_ptr<Korvane::UI::LabelFormat> format;
};

TEST_F(ShopToastTest, APackPaidWithTooFewCoinsChangesNothingAndTheWarningToastSaysSo) {
    // 499 against 500 is the nearest miss, so the edge of the price check is tested and not just
    // an empty purse.
    PlayerData::inventory()->EarnItems("Coin", 499);
    const auto pack = Pack(500);
    EXPECT_FALSE(pack->Purchase());
    EXPECT_EQ(PlayerData::inventory()->GetItemCount("Coin"), 499);
    EXPECT_FALSE(PlayerData::store()->HasAccess("k"));
    EXPECT_EQ(Toast::Shown(), std::vector<std::string>{"Not enough coins"});
    EXPECT_EQ(format->GetText(), "Not enough coins");

    // The missing coin makes exactly 500: a balance equal to the price is enough and leaves 0.
    PlayerData::inventory()->EarnItems("Coin", 1);
    EXPECT_TRUE(pack->Purchase());
    EXPECT_EQ(PlayerData::inventory()->GetItemCount("Coin"), 0);
    EXPECT_TRUE(PlayerData::store()->HasAccess("k"));
    // The list is not reset between the two purchases, so the one entry is still that of the
    // refusal.
    EXPECT_EQ(Toast::Shown().size(), 1u) << "a paid purchase shows no warning";
}

} // namespace
