/*
 * Draws the lobby's season-pass box from the player's pass data and sends its button to the pass
 * page. SetInfo and UpdateInfo both start with BaseState, which chooses badge, lock and button
 * state, and then hand the tier and stars to the gauge, at once or animated. The animated path
 * ends in a callback that runs the caller's action, resets the start count and sets the dot.
 */
#include "game/screens/pass/PassBox.h"

#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "framework/ui/buttons/Button.h"
#include "framework/ui/labels/LabelFormat.h"
#include "game/meta/pass/PassData.h"
#include "game/meta/player/PlayerData.h"
#include "game/screens/parts/ScreenParts.h"
#include "game/screens/pass/OrvantaPassPage.h"
#include "game/screens/pass/PassGauge.h"

using namespace KMatchThree::Screens;
using KMatchThree::Meta::PlayerData;

PassBox::PassBox() {
    parts.Add("passGauge", passGauge);
    parts.Add("goDot", goDot);
    parts.Add("goPassFree", goPassFree);
    parts.Add("goPassActive", goPassActive);
    parts.Add("goLock", goLock);
    parts.Add("labelUnlockLevel", labelUnlockLevel);
    parts.Add("goLockComplete", goLockComplete);
    parts.Add("button", button);
}

void PassBox::SetFields(const Engine::FieldValues& fields) {
    Behaviour::SetFields(fields);
    parts.Read(fields);
}

void PassBox::OnInitialize() {
    Behaviour::OnInitialize();
    FindParts();
}

void PassBox::FindParts() {
    const auto owner = gameObject();
    // BaseState can get here before OnInitialize does. Without an owner the flag stays unset, so a
    // later call tries again.
    if (partsFound || !owner) return;
    partsFound = true;
    parts.Find(*owner);
    // Without a path the box itself is the button.
    if (!button && parts.Path("button").empty()) button = owner->GetComponent<Korvane::Button>();
    if (button) button->SetAction([] { OrvantaPass::OpenPassPage(); });
}

void PassBox::BaseState() {
    FindParts();
    const auto data = PlayerData::orvantaPassData();
    const bool playing = data->IsPlayingPass();
    if (!playing) {
        // The label reads one more than GetOpenLevel: 9 is shown as 10.
        if (labelUnlockLevel) labelUnlockLevel->Set("value", std::to_string(data->GetOpenLevel() + 1));
        const bool laterPassStarted = data->IsLastBiggerNow();
        SetShown(goLockComplete, laterPassStarted);
        SetShown(labelUnlockLevel ? labelUnlockLevel->gameObject() : nullptr, !laterPassStarted);
    }
    SetShown(goPassActive, playing && data->IsActivatedPass());
    SetShown(goPassFree, playing && !data->IsActivatedPass());
    SetShown(goLock, !playing);
    if (button) button->interactable(playing);
}

void PassBox::SetInfo() {
    BaseState();
    const auto data = PlayerData::orvantaPassData();
    if (passGauge) passGauge->SetGauge(false, data->GetLevel(), data->GetStar());
    SetShown(goDot, data->IsExistRemainReward());
}

void PassBox::UpdateInfo(std::function<void()> onFinished) {
    BaseState();
    OnFinishUpdate = std::move(onFinished);
    const auto data = PlayerData::orvantaPassData();
    // The gauge keeps this callback while it fills, so it holds the box weakly; if the box has
    // gone by then, nothing runs.
    const std::weak_ptr<PassBox> self = std::static_pointer_cast<PassBox>(shared_from_this());
    const auto arrived = [self] {
        const auto box = self.lock();
        if (!box) return;
        // The member is emptied before the call, so an action that starts another UpdateInfo
        // doesn't lose its new callback. The dot is set after it and so reflects rewards claimed
        // meanwhile.
        if (const auto done = std::exchange(box->OnFinishUpdate, {})) done();
        const auto pass = PlayerData::orvantaPassData();
        pass->getStartCount = 0;
        SetShown(box->goDot, pass->IsExistRemainReward());
    };
    if (passGauge)
        passGauge->SetGauge(true, data->GetLevel(), data->GetStar(), arrived);
    else
        arrived();
}
