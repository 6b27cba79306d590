/*
 * Two kinds of reward view are driven here as a player would meet them. The first test takes one
 * popup through a whole claim (fill it from a pack, show it, open the chest, press the button) and
 * then reads the result from the inventory and from the log and analytics that the fixture
 * records. The second builds a small widget by hand and feeds it items with and without an icon.
 */
#include "tests/game/screens/RewardScreenFixture.h"

#include "engine/ui/sprites/Image.h"
#include "engine/ui/text/Label.h"
#include "game/meta/store/Inventory.h"
#include "game/screens/rewards/BoxRewardItem.h"
#include "game/screens/rewards/RewardPopup.h"

#include <gtest/gtest.h>

namespace ScreensTest {
namespace {

using KMatchThree::Meta::PlayerData;

using RewardPopupTest = RewardScreenFixture;

// The older popup takes currency packs only and opens as a chest; its claim always sends the log but no
// analytics, grants every item, flashes no counter and closes as soon as the icons have arrived.
TEST_F(RewardPopupTest, TheOlderPopupGrantsWithItsLogButNoAnalyticsAndClosesAtOnce) {
    const auto popup = std::dynamic_pointer_cast<RewardPopup>(Korvane::PopupPages::PopupPage::ByID("RewardPopup"));
    ASSERT_TRUE(popup);
    ASSERT_EQ(ChestRewardPopup::Find() != popup, true) << "the two popups keep their own IDs";
    int flashes = 0;
    popup->coinInfo = [&flashes] { ++flashes; };
    // Counted before the claim, so the later check measures the 175 coins the pack adds and not a
    // total that depends on the starting inventory.
    const std::int32_t coins = PlayerData::inventory()->GetItemCount("Coin");
    popup->SetInfo("first_day_reward_7", 0);
    ASSERT_TRUE(popup->IsExsitReward());
    EXPECT_TRUE(popup->IsBoxReward);
    // The callback owns a share of this flag, so it can still write to it after the test body has
    // returned.
    auto finished = std::make_shared<bool>(false);
    popup->onFinishOpen.Add([finished] { *finished = true; });
    popup->Show();
    popup->OpenChest();
    ASSERT_TRUE(FramesUntil([this] { return Shown("RewardPopup/Claim"); }, 600));
    Press("RewardPopup/Claim");
    ASSERT_TRUE(FramesUntil([finished] { return *finished; }, 600));
    // The popup reports the end of its opening before it is checked for being closed; two more
    // frames let the closing take effect.
    Frames(2);
    EXPECT_FALSE(popup->IsShown());
    EXPECT_EQ(PlayerData::inventory()->GetItemCount("Coin"), coins + 175);
    EXPECT_EQ(flashes, 0);
    EXPECT_EQ(log->Sent(), 1u);
    // Other events may be recorded; only the reward event must be absent, and an empty list passes
    // too.
    for (const auto& event : analytics->events) EXPECT_NE(event.first, "clear_reward");

    // The same popup is filled again, so an unknown pack has to turn the earlier true answer back
    // to false.
    popup->SetInfo("no_such_pack", 0);
    EXPECT_FALSE(popup->IsExsitReward());
}

// The small reward widget shows an item with an icon and hides one without; the id form only answers.
TEST_F(RewardPopupTest, TheBoxRewardWidgetShowsItemsWithAnIconOnly) {
    const auto widget = Engine::GameObject::CreateWithRectTransform("Box");
    widget->transform()->SetParent(root->transform(), false);
    const auto icon = Engine::GameObject::CreateWithRectTransform("Icon");
    icon->transform()->SetParent(widget->transform(), false);
    const auto image = icon->AddComponent<Engine::UI::Image>();
    const auto count = Engine::GameObject::CreateWithRectTransform("Count");
    count->transform()->SetParent(widget->transform(), false);
    const auto label = count->AddComponent<Engine::UI::Label>();
    const auto box = std::make_shared<BoxRewardItem>();
    // Both references are set before the component is attached, so whatever attaching runs already
    // finds them.
    box->imgReward = image;
    box->labelRewardCount = label;
    widget->AddComponent(box);

    struct Case {
        const char* item;
        bool hasIcon;
    };
    for (const Case test :
         {Case{"Coin", true}, Case{"Pre_RocketBooster", true}, Case{"Mystery_Item", false}, Case{"", false}}) {
        Korvane::Store::StorePackItemCount item;
        item.itemID = test.item;
        item.count = 7;
        // Emptied for each case, so an "x7" left by the item before cannot be taken for this
        // one's: "Mystery_Item" must leave the label untouched.
        label->SetText("");
        box->SetInfo(item);
        EXPECT_EQ(widget->activeSelf(), test.hasIcon) << test.item;
        EXPECT_EQ(label->text(), test.hasIcon ? "x7" : "") << test.item;
        // The call above hides the widget for an item without an icon. Switching it on again shows
        // that the id form leaves it alone: "Mystery_Item" answers false, yet the widget stays
        // active.
        widget->SetActive(true);
        EXPECT_EQ(box->SetInfo(test.item, 3), test.hasIcon) << test.item;
        EXPECT_TRUE(widget->activeSelf()) << test.item;
    }
}

} // namespace
} // namespace ScreensTest
