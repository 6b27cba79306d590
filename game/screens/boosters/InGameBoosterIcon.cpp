/*
 * Presents one in-level booster and turns clicks on it into either an unlock hint or a click on
 * the booster. SetInfo resets the reused icon and derives its lock from the current level;
 * UpdateCount then picks between the unlimited mark, the stock and the plus sign. The bar dims or
 * restores the icon through a canvas group while its game object stays active. Child parts are
 * looked up by name at the time they are needed.
 */
#include "game/screens/boosters/InGameBoosterIcon.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/sprites/Image.h"
#include "engine/ui/sprites/SpriteSheet.h"
#include "engine/ui/text/Label.h"
#include "framework/ui/buttons/Button.h"
#include "framework/ui/labels/LabelFormat.h"
#include "game/gameplay/boosters/BoosterServicesLink.h"
#include "game/gameplay/boosters/FieldBooster.h"
#include "game/gameplay/boosters/LevelBooster.h"
#include "game/levelscripts/space/PuzzleSpace.h"
#include "game/screens/boosters/InGameBoosterContainer.h"
#include "game/screens/parts/ScreenParts.h"

#include <algorithm>

namespace KMatchThree {

std::shared_ptr<Engine::GameObject> InGameBoosterIcon::Part(const std::string& name) const {
    return Screens::ChildAt(gameObject(), name);
}

void InGameBoosterIcon::SetActive(const std::string& part, bool on) const {
    Screens::ShowChild(gameObject(), part, on);
}

// Finds the canvas group or adds one on first use. The game object owns it and the icon holds a
// weak reference, so an expired one is simply looked up again.
std::shared_ptr<Engine::CanvasGroup> InGameBoosterIcon::Group() {
    if (auto group = canvasGroup.lock()) return group;
    const auto object = gameObject();
    if (!object) return nullptr;
    auto group = object->GetComponent<Engine::CanvasGroup>();
    if (!group) {
        group = std::make_shared<Engine::CanvasGroup>();
        object->AddComponent(group);
    }
    canvasGroup = group;
    return group;
}

void InGameBoosterIcon::OnInitialize() {
    const auto object = gameObject();
    const auto button = object ? object->GetComponent<Korvane::Button>() : nullptr;
    if (!button) return;
    // The button lives on the icon's own object, so a strong capture would form a cycle that keeps
    // the icon alive.
    const std::weak_ptr<InGameBoosterIcon> self = std::static_pointer_cast<InGameBoosterIcon>(shared_from_this());
    button->onClick.Add([self] {
        if (const auto icon = self.lock()) icon->OnClickUse();
    });
}

void InGameBoosterIcon::SetInfo(const std::shared_ptr<Core::FieldBooster>& booster) {
    // A reused icon may still carry the notice, toast or light of its previous booster.
    SetActive("TutorialNoti", false);
    SetActive("UnlockToast", false);
    SetActive("LightCursor", false);
    mBooster = booster;
    if (booster && !booster->iconName.empty())
        if (auto sprite = Engine::UI::SpriteSheet::FindSprite(booster->iconName))
            if (const auto part = Part("Icon"))
                if (const auto image = part->GetComponent<Engine::UI::Image>()) image->SetSprite(std::move(sprite));
    // The open level itself is already unlocked: with openLevel 12, level 11 is locked and level
    // 12 is not.
    IsLock = booster && Core::PuzzleSpace::GetCurrentLevelNumber() < booster->openLevel;
    // The toast was hidden above, so the search passes true to reach labels on inactive objects.
    if (const auto toast = Part("UnlockToast"))
        for (const auto& format : toast->GetComponentsInChildren<Korvane::UI::LabelFormat>(true))
            format->Set("value", std::to_string(booster ? booster->openLevel : 0));
    SetActive("Count", !IsLock);
    SetActive("Lock", IsLock);
    // UpdateCount switches the label inside Count, not Count itself, so the stock of a locked icon
    // stays hidden.
    UpdateCount();
    // Undoes the fading that an earlier SetUseBooster or SetHighlight may have left on this icon.
    ButtonEnable(true);
    if (const auto object = gameObject()) object->SetActive(true);
}

void InGameBoosterIcon::UpdateCount() {
    if (!mBooster) return;
    const auto& unlimited = Core::LevelBooster::infiniteBoosterIDs;
    const auto label = Part("Count/Label") ? Part("Count/Label")->GetComponent<Engine::UI::Label>() : nullptr;
    // Unlimited use wins over the stock and returns early, leaving boosterCount at its last value.
    if (std::find(unlimited.begin(), unlimited.end(), mBooster->ID()) != unlimited.end()) {
        SetActive("Unlimit", true);
        if (label) label->gameObject()->SetActive(false);
        SetActive("Plus", false);
        return;
    }
    boosterCount = Core::BoosterServicesLink::GetItemCount(mBooster->ID());
    if (label) {
        label->SetText(std::to_string(boosterCount));
        label->gameObject()->SetActive(boosterCount > 0);
    }
    // A stock of 3 shows "3" without the plus; a stock of 0 hides the label and shows the plus.
    SetActive("Plus", boosterCount <= 0);
    SetActive("Unlimit", false);
}

void InGameBoosterIcon::ButtonEnable(bool on) {
    const auto group = Group();
    if (!group) return;
    group->SetAlpha(on ? 1.0f : 0.0f);
    group->SetInteractable(on);
    group->SetBlocksRaycasts(on);
}

// An ID that no icon carries fades out the whole bar. A faded icon comes back through a matching
// ID here or in SetHighlight, or through SetInfo.
void InGameBoosterIcon::SetUseBooster(const std::string& boosterID) {
    ButtonEnable(mBooster && mBooster->ID() == boosterID);
    SetActive("TutorialNoti", false);
    SetActive("LightCursor", false);
}

void InGameBoosterIcon::SetHighlight(const std::string& boosterID) {
    ButtonEnable(mBooster && mBooster->ID() == boosterID);
    // The notice is switched on for non-matching icons too, but their group has alpha 0, so it is
    // not seen there.
    SetActive("TutorialNoti", true);
}

std::shared_ptr<Engine::Transform> InGameBoosterIcon::GetTransform(const std::string& boosterID) const {
    const auto object = gameObject();
    return mBooster && mBooster->ID() == boosterID && object ? object->transform() : nullptr;
}

void InGameBoosterIcon::ClearToastMsg() { SetActive("UnlockToast", false); }

void InGameBoosterIcon::LightOn(bool on) {
    // Locked icons ignore both values; SetInfo has already put their light out.
    if (!IsLock) SetActive("LightCursor", on);
}

void InGameBoosterIcon::OnClickUse() {
    if (IsLock) {
        // Toasts are cleared in all bars, this icon's included, so its own must be shown
        // afterwards; that leaves one toast at a time.
        for (const auto& bar : InGameBoosterContainer::All()) bar->ClearToastMsg();
        SetActive("UnlockToast", true);
        return;
    }
    if (!mBooster) return;
    // The light goes out only when the booster accepts the click, and this is asked before OnClick
    // can change the answer.
    if (mBooster->CanClick()) SetActive("LightCursor", false);
    mBooster->OnClick();
}

} // namespace KMatchThree
