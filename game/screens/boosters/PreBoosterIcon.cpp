/*
 * Runs a pre-level booster slot as a small state machine. Show puts the slot in Ready or Locked, a
 * click toggles Ready and Chosen and reports the choice to LevelBooster, and OnClickFree moves it
 * to Free. A click without stock leads to the buy popup, whose answer comes back through
 * OnBuyReturn and may choose the booster. After a change of status, WriteStatus has to run so that
 * the visible look follows.
 */
#include "game/screens/boosters/PreBoosterIcon.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/sprites/Image.h"
#include "engine/ui/sprites/SpriteSheet.h"
#include "engine/ui/text/Label.h"
#include "framework/ui/buttons/Button.h"
#include "framework/ui/labels/LabelFormat.h"
#include "framework/ui/popups/PopupPage.h"
#include "game/gameplay/boosters/BoosterScreens.h"
#include "game/gameplay/boosters/BoosterServicesLink.h"
#include "game/gameplay/boosters/LevelBooster.h"
#include "game/screens/boosters/ReadyLevel.h"
#include "game/screens/parts/ScreenParts.h"

#include <array>

namespace KMatchThree {

std::shared_ptr<Engine::GameObject> PreBoosterIcon::Part(const std::string& path) const {
    return Screens::ChildAt(gameObject(), path);
}

void PreBoosterIcon::SetActive(const std::string& part, bool on) const { Screens::ShowChild(gameObject(), part, on); }

void PreBoosterIcon::OnInitialize() {
    const auto object = gameObject();
    const auto button = object ? object->GetComponent<Korvane::Button>() : nullptr;
    if (!button) return;
    // Held weakly because the button sits on the slot's own object and must not keep the slot
    // alive.
    const std::weak_ptr<PreBoosterIcon> self = std::static_pointer_cast<PreBoosterIcon>(shared_from_this());
    button->onClick.Add([self] {
        if (const auto slot = self.lock()) slot->OnClickUse();
    });
}

void PreBoosterIcon::WriteStatus() const {
    // The order must match the Status values, which start at 1: Chosen is 2 and therefore index 1.
    static const std::array<const char*, 4> looks{"Ready", "Chosen", "Locked", "Free"};
    for (std::size_t index = 0; index < looks.size(); ++index)
        SetActive(looks[index], status == static_cast<std::int32_t>(index) + 1);
}

// The caller decides the lock, so a slot can be open below the booster's open level. Earlier
// choices are not withdrawn here; ReadyLevel clears the chosen IDs before it calls this.
void PreBoosterIcon::Show(const std::shared_ptr<Core::LevelBooster>& booster, bool locked) {
    ClearToastMsg();
    mBooster = booster;
    isLock = locked;
    if (booster && !booster->iconName.empty())
        if (const auto sprite = Engine::UI::SpriteSheet::FindSprite(booster->iconName))
            if (const auto part = Part("Icon"))
                if (const auto image = part->GetComponent<Engine::UI::Image>()) image->SetSprite(sprite);
    UpdateCount();
    status = Ready;
    if (locked) {
        if (const auto toast = Part("UnlockToast"))
            for (const auto& format : toast->GetComponentsInChildren<Korvane::UI::LabelFormat>(true))
                format->Set("value", std::to_string(booster ? booster->openLevel : 0));
        status = Locked;
    }
    if (const auto object = gameObject()) object->SetActive(true);
    WriteStatus();
}

void PreBoosterIcon::UpdateCount() {
    if (!mBooster) return;
    boosterCount = Core::BoosterServicesLink::GetItemCount(mBooster->ID());
    SetActive("Plus", boosterCount <= 0);
    if (const auto part = Part("Count")) {
        part->SetActive(boosterCount > 0);
        // Count may just have been switched off, so the search passes true to find its label
        // anyway.
        if (const auto label = part->GetComponentInChildren<Engine::UI::Label>(true))
            label->SetText(std::to_string(boosterCount));
    }
}

// A successful toggle falls through to the end, where the look is redrawn and the panels hide
// their unlock notice. Buying, locked and free clicks return early and leave both as they are.
void PreBoosterIcon::OnClickUse() {
    if (!mBooster) return;
    switch (status) {
    case Ready:
        if (boosterCount <= 0) {
            GoBuy();
            return;
        }
        status = Chosen;
        Core::LevelBooster::SetUseBooster(mBooster->ID(), true, false);
        break;
    case Chosen:
        status = Ready;
        Core::LevelBooster::SetUseBooster(mBooster->ID(), false, false);
        break;
    case Locked:
        // The panels include the one holding this slot, so the clearing must come before its own
        // toast is shown.
        for (const auto& panel : ReadyLevel::All()) panel->ClearToastMsg();
        SetActive("UnlockToast", true);
        return;
    // Free ends up here: a booster granted for an advert cannot be dropped again by a click.
    default:
        return;
    }
    WriteStatus();
    for (const auto& panel : ReadyLevel::All()) panel->OnClickDone();
}

// Called by ReadyLevel once the advert was watched. It checks neither stock nor current status,
// and the last argument marks the use as free.
void PreBoosterIcon::OnClickFree() {
    if (!mBooster) return;
    status = Free;
    Core::LevelBooster::SetUseBooster(mBooster->ID(), true, true);
    WriteStatus();
    for (const auto& panel : ReadyLevel::All()) panel->OnClickDone();
}

void PreBoosterIcon::GoBuy() {
    const auto popup = Korvane::PopupPages::PopupPage::ByID(Core::BoosterScreens::buyPopupID);
    // A missing popup, or one that is not a buy popup, gives null, and the click then has no
    // effect.
    const auto buy = std::dynamic_pointer_cast<Core::IBoosterBuyPopup>(popup);
    if (!buy || !mBooster) return;
    // The popup can outlive the slot, so its callback must not own it.
    const std::weak_ptr<PreBoosterIcon> self = std::static_pointer_cast<PreBoosterIcon>(shared_from_this());
    buy->SetBooster(mBooster, mBooster->titleText.GetText(), mBooster->descriptionText.GetText(), [self](bool bought) {
        if (const auto slot = self.lock()) slot->OnBuyReturn(bought);
    });
    popup->Show();
}

// Goes by the fresh stock, not by the popup's answer. Without the stock check a cancelled purchase
// at 0 would reopen the popup through OnClickUse; without the status check a slot already chosen
// would be toggled off.
void PreBoosterIcon::OnBuyReturn(bool) {
    UpdateCount();
    if (boosterCount > 0 && status == Ready) OnClickUse();
}

void PreBoosterIcon::ClearToastMsg() { SetActive("UnlockToast", false); }

} // namespace KMatchThree
