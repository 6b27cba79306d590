#pragma once

#include "framework/core/events/Event.h"
#include "framework/core/routines/Enumerator.h"
#include "framework/ui/popups/PopupPage.h"
#include "game/screens/parts/PartPaths.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
class Sprite;
class Transform;
} // namespace Engine

namespace Engine::UI {
class Image;
class Label;
} // namespace Engine::UI

namespace Korvane {
class ContentAnimator;
} // namespace Korvane

namespace Korvane::Store {
class StorePack;
class StorePackItem;
} // namespace Korvane::Store

namespace KMatchThree::Screens {
class ChestAnimatorCallback;
} // namespace KMatchThree::Screens

class RewardItem;

/// The one popup that hands out every reward of the game (popup "ChestReward"): it shows the reward's items in a
/// chest that opens or directly, keeps the reward log, and on claim sends the log, grants every item and flies the
/// shown icons to the coin counter. Callers prepare it with SetInfo, subscribe to onFinishOpen and call
/// OpenPopup. A reward that can show nothing is still granted at once by OpenPopup, so its caller's wait ends.
class ChestRewardPopup : public Korvane::PopupPages::PopupPage {
public:
    /// The popup's ID.
    static constexpr const char* popupID = "ChestReward";
    /// The reward ID whose claim marks the profile's first reward as received.
    static constexpr const char* firstRewardID = "first_reward";

    ChestRewardPopup();

    /// The template cloned once per shown item at the claim.
    std::string flyingItemTemplate;
    /// Where the flying icons go.
    std::shared_ptr<Engine::Transform> moveTarget;
    /// Raised when the icons have arrived (or at once for a reward that shows nothing).
    Korvane::Event<> onFinishOpen;
    /// Raised right after the items are granted.
    Korvane::Event<> onRedeem;
    /// The chest group, shown only for chest rewards, and its closed and opened pictures.
    std::shared_ptr<Engine::GameObject> goChestGrp;
    std::shared_ptr<Engine::UI::Image> imgClosedChest, imgOpenedChest;
    /// Layouts: entry k arranges k + 1 items in its k + 1 children.
    std::vector<std::shared_ptr<Engine::GameObject>> itemsTransForms;
    /// The item widgets with their icon and count text.
    std::vector<std::shared_ptr<Engine::GameObject>> goRewardItem;
    std::vector<std::shared_ptr<Engine::UI::Image>> imgReward;
    std::vector<std::shared_ptr<Engine::UI::Label>> labelRewardCount;
    /// The chest's clips ("Opening") and the items' clips ("items_appear_" + n, "items_appear_nobox_" + n).
    std::shared_ptr<Korvane::ContentAnimator> animator_chest, animator_item;
    /// The relay of the chest clip's events.
    std::shared_ptr<KMatchThree::Screens::ChestAnimatorCallback> animator_chest_callback;
    /// The claim button and the input mask.
    std::shared_ptr<Engine::GameObject> goClaimButton, goUIMask;
    /// The coin counter's flash as each icon arrives; none flashes nothing.
    std::function<void()> coinInfo;
    /// Shown items − 1; −1 while nothing is shown.
    std::int32_t itemTransformIndex = -1;
    /// The pack granted, when the reward names one.
    std::shared_ptr<Korvane::Store::StorePack> rewardPack;
    /// Every item granted, shown or not.
    std::vector<std::shared_ptr<Korvane::Store::StorePackItem>> itemList;
    /// Shown as a chest.
    bool IsBoxReward = false;
    /// The pack's ID or the caller's ID.
    std::string rewardID;
    /// The pack's icon: the closed chest's picture (+ "opened": the opened one).
    std::string rewardPackIconName;
    /// The flying icons of the claim.
    std::vector<std::shared_ptr<RewardItem>> moveItemList;

    /// The popup registered as "ChestReward", when it is one.
    static std::shared_ptr<ChestRewardPopup> Find();

    /// Prepares a pack reward: the given pack, else the catalogue's pack of that ID.
    void SetInfo(const std::string& rewardID, std::shared_ptr<Korvane::Store::StorePack> rewardPack,
                 std::int32_t rewardIndex, bool bChest);
    /// Prepares a reward of a list of items, never shown as a chest.
    void SetInfo(std::vector<std::shared_ptr<Korvane::Store::StorePackItem>> items, std::int32_t rewardIndex,
                 const std::string& rewardID);
    /// Whether at least one item is shown.
    bool IsExistReward() const { return itemTransformIndex >= 0; }
    /// Shows the popup and runs the chest or the direct routine; a reward that shows nothing is granted at once.
    void OpenPopup();
    /// Runs the chest routine alone.
    void OpenChest();
    /// The claim button: sends the log, grants and flies; a second claim of one reward does nothing.
    void OnClickClaim();
    /// Whether the prepared reward was claimed.
    bool IsClaimed() const { return claimed; }
    /// The reward index of the prepared reward.
    std::int32_t RewardIndex() const { return rewardIndex; }
    /// The sprite shown in slot i, or none.
    std::shared_ptr<Engine::Sprite> ShownSprite(std::size_t slot) const;

    /// Reads the parts' paths: "flyingItem" (a template name), "moveTarget", "goChestGrp", "imgClosedChest",
    /// "imgOpenedChest", "itemsTransForms" and "goRewardItem" (objects whose children are the layouts and the
    /// widgets; a widget shows its "Icon" and "Count"), "animator_chest", "animator_item", "goClaimButton" and
    /// "goUIMask".
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    void OnInitialize() override;
    /// Prepares the reward of a pack already looked up (none: a reward of nothing).
    void PreparePack(const std::string& id, std::shared_ptr<Korvane::Store::StorePack> pack, std::int32_t index,
                     bool bChest);

    /// The older reward popup's differences: no analytics on claim, icons that fly to no counter, a close at once
    /// after every flight, and a chest routine that leaves the item animator where it is.
    bool analyticsOnClaim = true;
    bool flyToCoinCounter = true;
    bool closeAtOnceAlways = false;
    bool centreItemsOnOpen = true;
    /// The ID the popup registers under when its template names none.
    std::string defaultPopupID = popupID;

private:
    void FindParts();
    void Prepare(std::int32_t index, bool bChest);
    void PlaceItems(std::size_t shown);
    void SendLog();
    void Grant();
    void Fly();
    void OnChestEvent(const std::string& name);
    Korvane::Enumerator ChestRoutine();
    Korvane::Enumerator DirectRoutine();
    Korvane::Enumerator FlyRoutine(bool closeAtOnce);

    std::int32_t rewardIndex = 0;
    /// Counts the rewards prepared, so a finished reward's late close leaves the next one alone.
    std::uint64_t preparedRewards = 0;
    bool claimed = false;
    bool partsFound = false;
    std::vector<std::shared_ptr<Engine::Sprite>> shownSprites;
    std::vector<std::string> shownCounts;
    KMatchThree::Screens::PartPaths parts;
};
