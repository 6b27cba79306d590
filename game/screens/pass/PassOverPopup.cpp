/*
 * Shows the unclaimed rewards of a finished season and grants them through the chest reward popup.
 * OpenPopup turns the tallies into filled slots and into itemList, which the claim later hands to
 * the chest. The claim runs as a coroutine that subscribes to the chest's events, opens it and
 * waits for its finish before closing this popup. The new pass starts from the redeem event, not
 * from the end of the coroutine.
 */
#include "game/screens/pass/PassOverPopup.h"

#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/core/routines/Waits.h"
#include "framework/ui/buttons/Button.h"
#include "game/meta/catalogue/StoreItem.h"
#include "game/meta/pass/PassData.h"
#include "game/meta/player/PlayerData.h"
#include "game/screens/parts/ScreenParts.h"
#include "game/screens/rewards/BoxRewardItem.h"
#include "game/screens/rewards/ChestRewardPopup.h"

using namespace KMatchThree::Screens;
using KMatchThree::Meta::PlayerData;
using Korvane::Store::PassData;

std::shared_ptr<PassOverPopup> PassOverPopup::Find() {
    return std::dynamic_pointer_cast<PassOverPopup>(PopupPage::ByID(popupID));
}

PassOverPopup::PassOverPopup() {
    parts.Add("rewardItems");
    parts.Add("uiBlcoker", uiBlcoker);
    parts.Add("btnClaim");
}

void PassOverPopup::SetFields(const Engine::FieldValues& fields) {
    PopupPage::SetFields(fields);
    if (popupPageID.empty()) popupPageID = popupID;
    parts.Read(fields);
}

void PassOverPopup::OnInitialize() {
    PopupPage::OnInitialize();
    FindParts();
}

void PassOverPopup::FindParts() {
    const auto owner = gameObject();
    if (partsFound || !owner) return;
    partsFound = true;
    parts.Find(*owner);
    // The lookup's result is pushed for each child, even when it is null, so a slot's index stays
    // equal to its child's position and to the tally it shows.
    if (rewardItems.empty())
        for (const auto& child : ChildrenOf(*owner, parts.Path("rewardItems")))
            rewardItems.push_back(child->GetComponentInChildren<BoxRewardItem>(true));
    std::shared_ptr<Korvane::Button> claim;
    FindPart(*owner, parts.Path("btnClaim"), claim);
    // A weak reference keeps the button's action from owning the popup that holds the button.
    const std::weak_ptr<PassOverPopup> self = std::static_pointer_cast<PassOverPopup>(shared_from_this());
    if (claim)
        claim->SetAction([self] {
            if (const auto popup = self.lock()) popup->OnClickClaim();
        });
}

void PassOverPopup::OpenPopup(const std::array<std::int32_t, 7>& remain) {
    FindParts();
    itemList.clear();
    for (std::size_t at = 0; at < remain.size(); ++at) {
        const auto slot = at < rewardItems.size() ? rewardItems[at] : nullptr;
        const auto object = slot ? slot->gameObject() : nullptr;
        const auto parent =
            object && object->transform()->parent() ? object->transform()->parent()->gameObject() : nullptr;
        const std::string itemID(PassData::itemIDs[at]);
        // SetInfo is reached just for a positive count with a slot, and its answer decides both
        // whether the slot's parent is shown and whether the item joins the grant.
        const bool shown = remain[at] > 0 && slot && slot->SetInfo(itemID, remain[at]);
        if (shown) {
            auto item = std::make_shared<Korvane::Store::StorePackItemCount>();
            item->itemID = itemID;
            item->count = remain[at];
            itemList.push_back(item);
        }
        SetShown(parent, shown);
    }
    Show();
    SetShown(uiBlcoker, false);
}

void PassOverPopup::OnClickClaim() {
    // A second press during a running claim would subscribe and grant again. The flag is cleared
    // when the routine ends, or at once when no chest popup is found.
    if (claiming) return;
    claiming = true;
    Korvane::Coroutines::GlobalCoroutine::Run(ClaimRoutine());
}

Korvane::Enumerator PassOverPopup::ClaimRoutine() {
    SetShown(uiBlcoker, true);
    const auto chest = ChestRewardPopup::Find();
    if (!chest) {
        // Nothing can grant the rewards: the season stays over with them, and the notice stays to try again.
        SetShown(uiBlcoker, false);
        claiming = false;
        co_return;
    }
    auto finished = std::make_shared<bool>(false);
    chest->SetInfo(itemList, remainRewardIndex, remainRewardID);
    // The tokens are shared because each handler removes itself by a token that is known only
    // after Add has returned.
    auto redeemToken = std::make_shared<std::uint64_t>(0);
    auto finishToken = std::make_shared<std::uint64_t>(0);
    const std::weak_ptr<ChestRewardPopup> weakChest = chest;
    // The new pass starts with the grant, before any icon flies: a game that ends during the flight neither keeps
    // the old season's rewards to claim again nor loses the new season.
    *redeemToken = chest->onRedeem.Add([weakChest, redeemToken] {
        const auto popup = weakChest.lock();
        // The chest's event is not tied to this grant, so the index and ID are compared before the
        // new pass is started.
        if (!popup || popup->RewardIndex() != remainRewardIndex || popup->rewardID != remainRewardID) return;
        PlayerData::orvantaPassData()->StartNewPass(false);
        popup->onRedeem.Remove(*redeemToken);
    });
    *finishToken = chest->onFinishOpen.Add([weakChest, finishToken, finished] {
        *finished = true;
        if (const auto popup = weakChest.lock()) popup->onFinishOpen.Remove(*finishToken);
    });
    // Both handlers are added before the chest opens, so an event raised during opening is not
    // missed.
    chest->OpenPopup();
    while (!*finished) co_yield nullptr;
    Korvane::Enumerator settle = Korvane::Coroutines::WaitRel(settleDelay);
    co_yield settle;
    Close();
    SetShown(uiBlcoker, false);
    claiming = false;
}
