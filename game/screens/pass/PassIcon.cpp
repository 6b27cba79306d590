/*
 * Shows one reward of a pass tier and lets the player claim it. Init binds the icon to a track,
 * tier and pack and fills the pictures; SetInfo then derives the status from the pass data, so
 * Init has to come first. A tap on the icon goes to the page, which keeps track of the one open
 * bubble, while a claim starts ClaimRoutine. That routine hands the pack to the chest popup,
 * records the claim when the popup redeems it, waits for the popup to finish and calls SetInfo
 * again.
 */
#include "game/screens/pass/PassIcon.h"

#include "engine/scene/FieldValues.h"
#include "engine/ui/sprites/Image.h"
#include "engine/ui/text/Label.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/ui/buttons/Button.h"
#include "game/meta/catalogue/StoreItem.h"
#include "game/meta/pass/PassData.h"
#include "game/meta/player/PlayerData.h"
#include "game/screens/parts/ScreenParts.h"
#include "game/screens/pass/OrvantaPassPage.h"
#include "game/screens/rewards/BoxRewardItem.h"
#include "game/screens/rewards/ChestRewardPopup.h"

using namespace KMatchThree::Screens;
using KMatchThree::Meta::PlayerData;

PassIcon::PassIcon() {
    parts.Add("goItemOne", goItemOne);
    parts.Add("imgIcon", imgIcon);
    parts.Add("labelRewardCount", labelRewardCount);
    parts.Add("goItemMulti", goItemMulti);
    // Registered by path alone, as are the other lists: the path names a parent whose children
    // FindParts collects.
    parts.Add("goBoxes");
    parts.Add("boxRewaardItems");
    parts.Add("goBoxRewardInfo", goBoxRewardInfo);
    parts.Add("goStatus");
    parts.Add("btnIcon", btnIcon);
    parts.Add("btnClaim");
}

void PassIcon::SetFields(const Engine::FieldValues& fields) {
    Behaviour::SetFields(fields);
    parts.Read(fields);
}

void PassIcon::OnInitialize() {
    Behaviour::OnInitialize();
    FindParts();
}

void PassIcon::FindParts() {
    const auto owner = gameObject();
    if (partsFound || !owner) return;
    partsFound = true;
    parts.Find(*owner);
    // Lists that already hold entries are kept; the children are read just for empty ones.
    if (goBoxes.empty()) goBoxes = ChildrenOf(*owner, parts.Path("goBoxes"));
    if (boxRewaardItems.empty())
        for (const auto& child : ChildrenOf(*owner, parts.Path("boxRewaardItems")))
            if (const auto slot = child->GetComponent<BoxRewardItem>()) boxRewaardItems.push_back(slot);
    if (goStatus.empty()) goStatus = ChildrenOf(*owner, parts.Path("goStatus"));
    // The buttons' actions hold the icon weakly, so that the icon isn't kept alive by its own
    // buttons.
    const std::weak_ptr<PassIcon> self = std::static_pointer_cast<PassIcon>(shared_from_this());
    if (btnIcon)
        btnIcon->SetAction([self] {
            if (const auto icon = self.lock()) icon->OnClickIcon();
        });
    std::shared_ptr<Korvane::Button> claim;
    FindPart(*owner, parts.Path("btnClaim"), claim);
    if (claim)
        claim->SetAction([self] {
            if (const auto icon = self.lock()) icon->OnClickClaim();
        });
}

void PassIcon::Init(bool bFree, std::int32_t index, std::shared_ptr<Korvane::Store::StorePack> pack) {
    FindParts();
    page = Korvane::Behaviour::GetByID<OrvantaPassPage>(OrvantaPassPage::behaviourID);
    IsFree = bFree;
    passIndex = index;
    mRewardPack = std::move(pack);
    boxNumber = Korvane::Store::PassData::GetBoxNumber(bFree, index);
    std::vector<std::shared_ptr<Korvane::Store::StorePackItemCount>> counts;
    // An item of another kind becomes a null entry instead of being dropped. Each item thus keeps
    // its position and its slot, and the loops below have to test for null.
    if (mRewardPack)
        for (const auto& item : mRewardPack->items)
            counts.push_back(std::dynamic_pointer_cast<Korvane::Store::StorePackItemCount>(item));
    if (boxNumber > 0) {
        // Box numbers start at 1 and the pictures at 0: box 2 shows goBoxes[1].
        for (std::size_t box = 0; box < goBoxes.size(); ++box)
            SetShown(goBoxes[box], static_cast<std::int32_t>(box) + 1 == boxNumber);
        // Hidden first, so slots beyond the pack's items don't keep an earlier reward: with three
        // items and four slots the fourth stays hidden.
        for (const auto& slot : boxRewaardItems) SetShown(slot ? slot->gameObject() : nullptr, false);
        for (std::size_t at = 0; at < counts.size() && at < boxRewaardItems.size(); ++at)
            if (counts[at] && boxRewaardItems[at]) boxRewaardItems[at]->SetInfo(*counts[at]);
    } else {
        const auto data = PlayerData::orvantaPassData();
        // A single reward shows the first item that has an icon; later ones are not drawn.
        for (const auto& item : counts) {
            const auto sprite = item ? data->GetItemIcon(item->itemID) : nullptr;
            if (!sprite) continue;
            if (imgIcon) imgIcon->SetSprite(sprite);
            if (labelRewardCount) labelRewardCount->SetText("x" + std::to_string(item->count));
            break;
        }
    }
    SetShown(goItemMulti, boxNumber > 0);
    SetShown(goItemOne, boxNumber == 0);
}

void PassIcon::SetInfo() {
    FindParts();
    const auto data = PlayerData::orvantaPassData();
    const bool trackOff = !IsFree && !data->IsActivatedPass();
    // passIndex counts from 0 and is compared with a count of tiers: at 5, indexes 0 to 4 are
    // reached. This test comes before the claimed one, so a premium reward shows as locked while
    // its track is off.
    if (passIndex >= data->GetLevelPopup() || trackOff) {
        status = Locked;
        if (btnIcon) btnIcon->interactable(true);
    } else if (data->IsGotReward(IsFree, passIndex)) {
        status = Claimed;
        if (btnIcon) btnIcon->interactable(false);
    } else {
        status = Claimable;
        // A claimable single item has no bubble to open, so its icon is inactive and the claim
        // button does the work. A locked icon stays active for its toast or bubble.
        if (btnIcon) btnIcon->interactable(boxNumber > 0);
    }
    // The status value is the child's position, so the status objects must stand in the order
    // locked, claimable, claimed.
    for (std::size_t at = 0; at < goStatus.size(); ++at)
        SetShown(goStatus[at], static_cast<std::int32_t>(at) == status);
    ShowBoxRewardInfo(false);
    IsRewardAdni = false;
}

void PassIcon::OnClickIcon() {
    const auto owner = page.lock();
    // While any bubble is open, a tap just closes it, even on another icon; a second tap opens the
    // new one.
    if (owner && owner->showBoxRewarInfoIndex != 0) {
        owner->HideBoxRewardInfo();
        return;
    }
    if (boxNumber == 0) {
        if (status == Locked && owner) owner->ShowToast(IsFree);
        return;
    }
    if (owner) owner->ShowBoxRewardInfo(IsFree, passIndex);
}

void PassIcon::OnClickClaim() {
    // Only a reward reached and not yet recorded is granted, whatever the screen still shows.
    if (IsRewardAdni || !mRewardPack || status != Claimable ||
        PlayerData::orvantaPassData()->IsGotReward(IsFree, passIndex))
        return;
    // Set before the routine starts, so a second tap during the claim is turned away.
    IsRewardAdni = true;
    Korvane::Coroutines::GlobalCoroutine::Run(ClaimRoutine(mRewardPack));
}

void PassIcon::ShowBoxRewardInfo(bool shown) { SetShown(goBoxRewardInfo, shown); }

Korvane::Enumerator PassIcon::ClaimRoutine(std::shared_ptr<Korvane::Store::StorePack> pack) {
    const auto chest = ChestRewardPopup::Find();
    // Without a popup this starts as true: the wait is skipped, nothing is granted or recorded,
    // and the icon is just refreshed.
    auto finished = std::make_shared<bool>(!chest);
    if (chest) {
        chest->SetInfo(pack->ID(), pack, IsFree ? freeRewardIndex : premiumRewardIndex, false);
        // Copied because the handler runs later, when Init may have bound the icon to another
        // tier.
        const bool free = IsFree;
        const std::int32_t index = passIndex;
        const std::int32_t rewardIndex = IsFree ? freeRewardIndex : premiumRewardIndex;
        // A handler needs its own token to remove itself, but Add returns it only after the
        // handler is made. The shared value lets the handler read it later.
        auto redeemToken = std::make_shared<std::uint64_t>(0);
        auto finishToken = std::make_shared<std::uint64_t>(0);
        const std::weak_ptr<ChestRewardPopup> weakChest = chest;
        // Recorded with the grant, before any icon flies: a game that ends during the flight keeps the claim.
        *redeemToken = chest->onRedeem.Add([weakChest, redeemToken, free, index, rewardIndex, pack] {
            const auto popup = weakChest.lock();
            // The popup may have been prepared for another reward since; only this tier's grant is this claim.
            if (!popup || popup->rewardPack != pack || popup->RewardIndex() != rewardIndex) return;
            const auto data = PlayerData::orvantaPassData();
            // The data is asked again so that the tier is recorded once; the handler then removes
            // itself, and later redemptions by the popup don't reach it.
            if (!data->IsGotReward(free, index)) data->AddGetReward(free, index);
            popup->onRedeem.Remove(*redeemToken);
        });
        *finishToken = chest->onFinishOpen.Add([weakChest, finishToken, finished] {
            *finished = true;
            if (const auto popup = weakChest.lock()) popup->onFinishOpen.Remove(*finishToken);
        });
        // Opened after both handlers are in place, so neither event can be missed.
        chest->OpenPopup();
    }
    while (!*finished) co_yield nullptr;
    // Reached once the popup has finished; SetInfo reads the data again, and the icon turns to
    // claimed if the claim was recorded.
    IsRewardAdni = false;
    SetInfo();
}
