/*
 * Presents a reward, either inside a chest or as bare items, grants it and flies its icons to a
 * target. A SetInfo call comes first: it stores the items, and Prepare resets the popup and fills
 * one widget per visible item. OpenPopup then starts the chest routine, which waits for the claim
 * button, or the direct routine, which claims by itself. Both lead to OnClickClaim, which logs,
 * grants and starts the flight, and the flight's end tells the caller. The claimed flag, cleared
 * by Prepare, keeps one prepared reward from being granted twice.
 */
#include "game/screens/rewards/ChestRewardPopup.h"

#include "engine/scene/FieldValues.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/ui/sprites/Image.h"
#include "engine/ui/text/Label.h"
#include "framework/analytics/Analytic.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/core/routines/Waits.h"
#include "framework/ui/App.h"
#include "framework/ui/UIRefresh.h"
#include "framework/ui/animation/animator/ContentAnimator.h"
#include "framework/ui/audio/ContentSound.h"
#include "framework/ui/buttons/Button.h"
#include "framework/ui/pages/Page.h"
#include "game/meta/catalogue/StoreItem.h"
#include "game/meta/player/PlayerData.h"
#include "game/meta/profile/UserData.h"
#include "game/screens/parts/ScreenParts.h"
#include "game/screens/rewards/ChestAnimatorCallback.h"
#include "game/screens/rewards/RewardIcons.h"
#include "game/screens/rewards/RewardItem.h"
#include "game/screens/rewards/RewardLogSender.h"

#include <algorithm>
#include <utility>

using namespace KMatchThree::Screens;
namespace {

using Korvane::Coroutines::GlobalCoroutine;
using Korvane::Coroutines::WaitRel;
using Korvane::Store::StorePack;
using Korvane::Store::StorePackItem;
using Korvane::Store::StorePackItemCount;

// Pauses of the direct reward: after its items appeared, and before it closes once they flew.
constexpr float directClaimDelay = 0.5f;
constexpr float directCloseDelay = 0.3f;
// Between the starts of two flights.
constexpr float flightStagger = 0.1f;

// The local values are written after the change of parent, so they count from the new parent: the
// object ends exactly on it at full size. A rect transform has its anchored position zeroed as
// well.
void ResetTransform(const std::shared_ptr<Engine::GameObject>& object,
                    const std::shared_ptr<Engine::Transform>& parent) {
    const auto transform = object->transform();
    transform->SetParent(parent, false);
    transform->SetLocalPosition({0, 0, 0});
    transform->SetLocalScale({1, 1, 1});
    if (const auto rect = std::dynamic_pointer_cast<Engine::RectTransform>(transform))
        rect->SetAnchoredPosition({0, 0});
}

void PlaySound(const std::shared_ptr<Engine::GameObject>& object, const std::string& name) {
    if (!object) return;
    if (const auto sound = object->GetComponent<Korvane::ContentSound>()) sound->Play(name);
}

} // namespace

// The cast gives null when the page found under the ID is of another class, so callers have to
// check the result.
std::shared_ptr<ChestRewardPopup> ChestRewardPopup::Find() {
    return std::dynamic_pointer_cast<ChestRewardPopup>(PopupPage::ByID(popupID));
}

// Entries with a second argument are filled by parts.Find. "moveTarget", "itemsTransForms" and
// "goRewardItem" only have their paths recorded, because FindParts turns them into a transform and
// two lists of children itself.
ChestRewardPopup::ChestRewardPopup() {
    parts.Add("moveTarget");
    parts.Add("goChestGrp", goChestGrp);
    parts.Add("imgClosedChest", imgClosedChest);
    parts.Add("imgOpenedChest", imgOpenedChest);
    parts.Add("itemsTransForms");
    parts.Add("goRewardItem");
    // The chest's animator and the relay of its clip's events sit on the same object.
    parts.Add("animator_chest", animator_chest);
    parts.Add("animator_chest", animator_chest_callback);
    parts.Add("animator_item", animator_item);
    parts.Add("goClaimButton", goClaimButton);
    parts.Add("goUIMask", goUIMask);
}

void ChestRewardPopup::SetFields(const Engine::FieldValues& fields) {
    PopupPage::SetFields(fields);
    if (popupPageID.empty()) popupPageID = defaultPopupID;
    flyingItemTemplate = fields.Text("flyingItem", flyingItemTemplate);
    parts.Read(fields);
}

void ChestRewardPopup::OnInitialize() {
    PopupPage::OnInitialize();
    FindParts();
}

void ChestRewardPopup::FindParts() {
    const auto owner = gameObject();
    // The search runs once, from OnInitialize or from the first Prepare, whichever comes earlier.
    // Without an owner the flag stays unset, so a later call can still search. The paths have to
    // be read by SetFields before that one search, since no later call repeats it.
    if (partsFound || !owner) return;
    partsFound = true;
    const std::string& targetPath = parts.Path("moveTarget");
    if (!moveTarget && !targetPath.empty())
        if (const auto target = Engine::ObjectReference::Find(*owner, targetPath)) moveTarget = target->transform();
    parts.Find(*owner);
    if (itemsTransForms.empty()) itemsTransForms = ChildrenOf(*owner, parts.Path("itemsTransForms"));
    if (goRewardItem.empty()) goRewardItem = ChildrenOf(*owner, parts.Path("goRewardItem"));
    // Starts at the present size, so images assigned beforehand keep their places: with five
    // widgets and two images, only indexes 2 to 4 are looked up. An entry is added even when no
    // icon was found, which keeps the list parallel to goRewardItem. The labels below follow the
    // same rule.
    for (std::size_t index = imgReward.size(); index < goRewardItem.size(); ++index) {
        std::shared_ptr<Engine::UI::Image> image;
        FindPart(*goRewardItem[index], "Icon", image);
        imgReward.push_back(image);
    }
    for (std::size_t index = labelRewardCount.size(); index < goRewardItem.size(); ++index) {
        std::shared_ptr<Engine::UI::Label> label;
        FindPart(*goRewardItem[index], "Count", label);
        labelRewardCount.push_back(label);
    }
    if (goClaimButton)
        if (const auto button = goClaimButton->GetComponent<Korvane::Button>()) {
            // A weak reference, because the button belongs to the popup and a strong one in its
            // action would make the popup keep itself alive.
            const std::weak_ptr<ChestRewardPopup> self = std::static_pointer_cast<ChestRewardPopup>(shared_from_this());
            button->SetAction([self] {
                if (const auto popup = self.lock()) popup->OnClickClaim();
            });
        }
}

void ChestRewardPopup::SetInfo(const std::string& id, std::shared_ptr<StorePack> pack, std::int32_t index,
                               bool bChest) {
    // A pack handed in wins; the store is searched by ID only when the caller passes none.
    PreparePack(id, pack ? std::move(pack) : StorePack::storage().GetItemByID<StorePack>(id), index, bChest);
}

void ChestRewardPopup::PreparePack(const std::string& id, std::shared_ptr<StorePack> pack, std::int32_t index,
                                   bool bChest) {
    rewardID = id;
    rewardPack = std::move(pack);
    itemList.clear();
    rewardPackIconName.clear();
    if (rewardPack) {
        // The pack's own ID replaces the caller's, and Grant and the analytics event go by it.
        // Without a pack the item list stays empty, and OpenPopup treats the reward as having
        // nothing to show.
        rewardID = rewardPack->ID();
        itemList = rewardPack->items;
        rewardPackIconName = rewardPack->iconName;
    }
    Prepare(index, bChest);
}

void ChestRewardPopup::SetInfo(std::vector<std::shared_ptr<StorePackItem>> items, std::int32_t index,
                               const std::string& id) {
    rewardID = id;
    rewardPack.reset();
    itemList = std::move(items);
    rewardPackIconName.clear();
    // A plain item list has no pack and so no chest icon; it is always presented without the
    // chest.
    Prepare(index, false);
}

void ChestRewardPopup::Prepare(std::int32_t index, bool bChest) {
    FindParts();
    rewardIndex = index;
    ++preparedRewards;
    claimed = false;
    IsBoxReward = bChest;
    RewardLogs::Sender().Open(index);
    SetShown(goChestGrp, bChest);
    const auto itemParent = animator_item ? animator_item->gameObject() : gameObject();
    for (const auto& widget : goRewardItem) {
        if (!widget) continue;
        // Takes the widgets out of the layout used by the previous reward and undoes the zero
        // scale that Fly left on them. They stay inactive until PlaceItems gives them a place.
        if (itemParent) ResetTransform(widget, itemParent->transform());
        widget->SetActive(false);
    }
    SetShown(goUIMask, true);
    SetShown(goClaimButton, false);
    if (animator_item) SetShown(animator_item->gameObject(), false);
    if (bChest) {
        if (const auto closed = RewardIcons::Find(rewardPackIconName); closed && imgClosedChest)
            imgClosedChest->SetSprite(closed);
        // The open chest's icon name is the pack's icon name with "opened" attached, so "box"
        // would give "boxopened". When a lookup fails, the image keeps the sprite it had.
        if (const auto opened = RewardIcons::Find(rewardPackIconName + "opened"); opened && imgOpenedChest)
            imgOpenedChest->SetSprite(opened);
    }
    shownSprites.clear();
    shownCounts.clear();
    // A reward may list more items than the popup has widgets and layouts: the rest are granted unseen.
    const std::size_t capacity = std::min({goRewardItem.size(), imgReward.size(), itemsTransForms.size()});
    for (const auto& item : itemList) {
        const auto count = std::dynamic_pointer_cast<StorePackItemCount>(item);
        if (!count) continue;
        // Logged before the checks for room and icon, so items that are granted unseen still reach
        // the log. For the same reason a full popup skips on to the next item instead of ending
        // the loop.
        RewardLogs::Sender().SetItem(count->itemID, count->count);
        if (shownSprites.size() >= capacity) continue;
        const auto sprite = RewardIcons::Find(RewardIcons::ItemIcon(count->itemID));
        // An item without an icon takes no slot. Of three items whose second has none, the first
        // and third fill slots 0 and 1, and the layout for two is chosen.
        if (!sprite) continue;
        const std::size_t slot = shownSprites.size();
        if (imgReward[slot]) imgReward[slot]->SetSprite(sprite);
        const std::string text = "x" + std::to_string(count->count);
        if (slot < labelRewardCount.size() && labelRewardCount[slot]) labelRewardCount[slot]->SetText(text);
        shownSprites.push_back(sprite);
        shownCounts.push_back(text);
    }
    PlaceItems(shownSprites.size());
}

void ChestRewardPopup::PlaceItems(std::size_t shown) {
    // Layouts are ordered by item count: three shown items give index 2, the third layout, and
    // later the clip "items_appear_3". With nothing shown the index is -1.
    itemTransformIndex = static_cast<std::int32_t>(shown) - 1;
    if (!IsExistReward()) return;
    const auto& layout = itemsTransForms[static_cast<std::size_t>(itemTransformIndex)];
    if (!layout) return;
    const auto& places = layout->transform()->Children();
    // The zero scale of a place also hides the widget put under it, although that widget's own
    // scale is 1.
    for (const auto& place : places) place->transform()->SetLocalScale({0, 0, 0});
    // Bounded by the places too: if the layout has fewer than the shown items, the remaining
    // widgets stay inactive.
    for (std::size_t slot = 0; slot < shown && slot < places.size(); ++slot) {
        ResetTransform(goRewardItem[slot], places[slot]->transform());
        goRewardItem[slot]->SetActive(true);
    }
}

std::shared_ptr<Engine::Sprite> ChestRewardPopup::ShownSprite(std::size_t slot) const {
    return slot < shownSprites.size() ? shownSprites[slot] : nullptr;
}

void ChestRewardPopup::OpenPopup() {
    if (claimed) return;
    if (!IsExistReward()) {
        // Nothing to look at, but the reward is still the player's: granted at once, and the caller's wait ends.
        claimed = true;
        SendLog();
        Grant();
        Korvane::UI::UIRefresh::Invoke();
        onFinishOpen.Invoke();
        return;
    }
    // The page is shown before the routine starts, because both routines begin by waiting for the
    // page animation.
    Show();
    GlobalCoroutine::Run(IsBoxReward ? ChestRoutine() : DirectRoutine());
}

// Plays the chest's opening alone: it neither shows the page nor looks at the claimed flag, so the
// caller has to have prepared and shown the popup.
void ChestRewardPopup::OpenChest() { GlobalCoroutine::Run(ChestRoutine()); }

Korvane::Enumerator ChestRewardPopup::ChestRoutine() {
    if (animator_item && centreItemsOnOpen)
        if (const auto rect =
                std::dynamic_pointer_cast<Engine::RectTransform>(animator_item->gameObject()->transform()))
            rect->SetAnchoredPosition({0, 0});
    Korvane::Enumerator pages = Korvane::UI::Page::WaitAnimation();
    co_yield pages;
    if (animator_chest_callback) {
        const std::weak_ptr<ChestRewardPopup> self = std::static_pointer_cast<ChestRewardPopup>(shared_from_this());
        // Set before "Opening" plays; otherwise the clip's "Open" event would find no handler and
        // the items would not appear.
        animator_chest_callback->callback = [self](const std::string& name) {
            if (const auto popup = self.lock()) popup->OnChestEvent(name);
        };
    }
    if (animator_chest && animator_chest->HasClip("Opening")) {
        Korvane::Enumerator opening = animator_chest->PlayAndWait("Opening");
        co_yield opening;
    } else {
        // Without the clip no event will come, so it is raised by hand and the items still appear.
        OnChestEvent("Open");
    }
    while (animator_item && animator_item->IsPlaying()) co_yield nullptr;
    // Only now can the player claim: the button appears and the mask lifts once the items'
    // animation has ended.
    SetShown(goClaimButton, true);
    SetShown(goUIMask, false);
}

void ChestRewardPopup::OnChestEvent(const std::string& name) {
    if (name != "Open") return;
    if (animator_item) {
        // The object is activated before its clip is played, since Prepare left it hidden.
        SetShown(animator_item->gameObject(), true);
        animator_item->Play("items_appear_" + std::to_string(itemTransformIndex + 1));
    }
    PlaySound(gameObject(), "Chest_Open");
}

Korvane::Enumerator ChestRewardPopup::DirectRoutine() {
    Korvane::Enumerator pages = Korvane::UI::Page::WaitAnimation();
    co_yield pages;
    if (animator_item) {
        SetShown(animator_item->gameObject(), true);
        animator_item->Play("items_appear_nobox_" + std::to_string(itemTransformIndex + 1));
        while (animator_item->IsPlaying()) co_yield nullptr;
    }
    Korvane::Enumerator pause = std::make_shared<WaitRel>(directClaimDelay);
    co_yield pause;
    // Claims without a press. The mask set by Prepare stays up throughout and the claim button is
    // never shown on this path.
    OnClickClaim();
}

void ChestRewardPopup::OnClickClaim() {
    if (claimed) return;
    // Set before anything is granted, so a second press or a second routine arriving here stops at
    // the check above.
    claimed = true;
    SetShown(goClaimButton, false);
    SetShown(goUIMask, true);
    SendLog();
    Grant();
    Fly();
}

void ChestRewardPopup::SendLog() {
    auto& sender = RewardLogs::Sender();
    if (!sender.IsPending()) return;
    // Index 0 is reported as "clear_reward" and index 1 as "daily_reward"; other indexes send only
    // the collected log. Both depend on a log still being pending.
    if (analyticsOnClaim && (rewardIndex == 0 || rewardIndex == 1))
        Korvane::Analytics::Analytic::Event(rewardIndex == 0 ? "clear_reward" : "daily_reward",
                                            {Korvane::Analytics::Segment::New("Reward", rewardID)});
    sender.Send();
}

void ChestRewardPopup::Grant() {
    if (rewardID == firstRewardID) KMatchThree::Meta::PlayerData::userData()->ReceiveFirstReward();
    // Goes through the full list rather than the shown slots, so items without an icon or a free
    // widget are granted as well.
    for (const auto& item : itemList)
        if (item) item->Redeem(false);
    KMatchThree::Meta::PlayerData::SetDirty();
    // Raised before the data is flushed, so changes that listeners make to it are part of the same
    // write.
    onRedeem.Invoke();
    // Written before any icon flies: a game ended during the flight keeps the reward and cannot claim it again.
    if (const auto& data = Korvane::Core::App::data()) data->Flush();
}

void ChestRewardPopup::Fly() {
    moveItemList.clear();
    const auto owner = gameObject();
    // Without a target the icons fly to the origin.
    const Engine::Vector3 target = moveTarget ? moveTarget->position() : Engine::Vector3{};
    for (std::size_t slot = 0; owner && slot < shownSprites.size(); ++slot) {
        const auto& widget = goRewardItem[slot];
        // With no template there are no clones: the widgets just vanish, and FlyRoutine finds an
        // empty list and finishes without waiting for a flight.
        const auto clone = flyingItemTemplate.empty()
                               ? nullptr
                               : Engine::Templates::Instantiate(flyingItemTemplate, owner->transform());
        const auto flying = clone ? clone->GetComponent<RewardItem>() : nullptr;
        if (flying) {
            clone->transform()->SetPosition(widget->transform()->position());
            flying->SetInfo(shownSprites[slot], shownCounts[slot]);
            flying->SetMovement(target.x, target.y, false);
            moveItemList.push_back(flying);
        } else if (clone) {
            // A clone without a RewardItem could not be moved or tracked, so it is removed at
            // once.
            Engine::GameObject::Destroy(clone);
        }
        // Hides the widget whose place the clone has taken; Prepare restores the scale for the
        // next reward.
        widget->transform()->SetLocalScale({0, 0, 0});
    }
    GlobalCoroutine::Run(FlyRoutine(IsBoxReward || closeAtOnceAlways));
}

Korvane::Enumerator ChestRewardPopup::FlyRoutine(bool closeAtOnce) {
    for (std::size_t index = 0; index < moveItemList.size(); ++index) {
        // The first icon leaves at once and the others follow 0.1 apart, so four icons start at 0,
        // 0.1, 0.2 and 0.3.
        if (index > 0) {
            Korvane::Enumerator stagger = std::make_shared<WaitRel>(flightStagger);
            co_yield stagger;
        }
        moveItemList[index]->StartMove(flyToCoinCounter ? coinInfo : nullptr);
    }
    // An icon whose object is gone, dead or inactive counts as landed, so the wait below cannot
    // hang on one that was removed during its flight.
    const auto anyFlying = [this] {
        return std::any_of(moveItemList.begin(), moveItemList.end(), [](const std::shared_ptr<RewardItem>& item) {
            const auto object = item ? item->gameObject() : nullptr;
            return object && object->IsAlive() && object->activeSelf() && item->IsFlying();
        });
    };
    while (anyFlying()) co_yield nullptr;
    // The refresh comes before the caller is told, so its handlers run after the interface was
    // asked to show the granted amounts.
    Korvane::UI::UIRefresh::Invoke();
    onFinishOpen.Invoke();
    for (const auto& item : moveItemList)
        if (const auto object = item ? item->gameObject() : nullptr) Engine::GameObject::Destroy(object);
    moveItemList.clear();
    const std::uint64_t flown = preparedRewards;
    if (!closeAtOnce) {
        Korvane::Enumerator pause = std::make_shared<WaitRel>(directCloseDelay);
        co_yield pause;
    }
    // A caller may already have prepared its next reward in this popup.
    if (flown == preparedRewards) Close(closeAtOnce);
}
