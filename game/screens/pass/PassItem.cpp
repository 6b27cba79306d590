/*
 * Drives one row of the pass page from its tier index and the player's pass data. The constructor
 * registers the part names, SetFields reads their paths and FindParts resolves them once. Init has
 * to come before SetInfo, which compares the stored index with the level reached to pick the lock
 * state. The two coroutines animate the lock line and leave that state unchanged.
 */
#include "game/screens/pass/PassItem.h"

#include "engine/scene/FieldValues.h"
#include "engine/ui/text/Label.h"
#include "framework/ui/animation/animator/ContentAnimator.h"
#include "game/meta/pass/PassData.h"
#include "game/meta/player/PlayerData.h"
#include "game/screens/parts/ScreenParts.h"
#include "game/screens/pass/PassIcon.h"

using namespace KMatchThree::Screens;
using KMatchThree::Meta::PlayerData;

PassItem::PassItem() {
    parts.Add("passIcon_free", passIcon_free);
    parts.Add("passIcon_active", passIcon_active);
    parts.Add("labelIndex");
    parts.Add("goOn", goOn);
    parts.Add("goOff", goOff);
    parts.Add("goLockLine", goLockLine);
}

void PassItem::SetFields(const Engine::FieldValues& fields) {
    Behaviour::SetFields(fields);
    parts.Read(fields);
}

void PassItem::OnInitialize() {
    Behaviour::OnInitialize();
    FindParts();
}

void PassItem::FindParts() {
    const auto owner = gameObject();
    // OnInitialize, Init and SetInfo all call this, and the first call with a game object does the
    // search. Without an object the flag stays false, so a later call can try again.
    if (partsFound || !owner) return;
    partsFound = true;
    parts.Find(*owner);
    const std::string& indexPaths = parts.Path("labelIndex");
    // For "a;b" the first split is 1 and the second is capped at the size, 3; from then becomes 4
    // and ends the loop. An empty string adds no label.
    for (std::size_t from = 0; from < indexPaths.size();) {
        const std::size_t split = std::min(indexPaths.find(';', from), indexPaths.size());
        std::shared_ptr<Engine::UI::Label> label;
        FindPart(*owner, indexPaths.substr(from, split - from), label);
        if (label) labelIndex.push_back(label);
        from = split + 1;
    }
    if (goLockLine && !lockLineAnimator) lockLineAnimator = goLockLine->GetComponent<Korvane::ContentAnimator>();
}

void PassItem::Init(std::int32_t index) {
    FindParts();
    if (IsInit) return;
    IsInit = true;
    mIndex = index;
    for (const auto& label : labelIndex) label->SetText(std::to_string(index + 1));
    const auto data = PlayerData::orvantaPassData();
    if (passIcon_free) passIcon_free->Init(true, index, data->GetRewardPack(true, index));
    if (passIcon_active) passIcon_active->Init(false, index, data->GetRewardPack(false, index));
}

void PassItem::SetInfo() {
    FindParts();
    const std::int32_t reached = PlayerData::orvantaPassData()->GetLevelPopup();
    // With reached at 3, rows 0 to 2 are open, row 3 is locked and carries the line, and row 4 is
    // locked without it.
    IsLock = mIndex >= reached;
    const bool lockLine = mIndex == reached;
    SetShown(goLockLine, lockLine);
    if (lockLine && lockLineAnimator) lockLineAnimator->Play(lockingClip);
    SetShown(goOn, !IsLock);
    SetShown(goOff, IsLock);
    if (passIcon_free) passIcon_free->SetInfo();
    if (passIcon_active) passIcon_active->SetInfo();
}

Korvane::Enumerator PassItem::UnlockAndWait() {
    if (lockLineAnimator) {
        Korvane::Enumerator unlock = lockLineAnimator->PlayAndWait(unlockClip);
        if (unlock) co_yield unlock;
    }
    SetShown(goLockLine, false);
}

Korvane::Enumerator PassItem::LockAndWait() {
    SetShown(goLockLine, true);
    if (lockLineAnimator) {
        Korvane::Enumerator lock = lockLineAnimator->PlayAndWait(lockClip);
        if (lock) co_yield lock;
        lockLineAnimator->Play(lockingClip);
    }
}
