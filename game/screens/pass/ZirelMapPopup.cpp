/*
 * Offers the premium track, with a countdown to the season's end. The buy button just starts the
 * store pack's own action; the result arrives through Refresh, which activates the pass once the
 * premium key is held, tells the listeners and closes the popup. Each opening starts its own
 * countdown, and a counter shared by OpenPopup and OnDisable tells the current one from those left
 * over.
 */
#include "game/screens/pass/ZirelMapPopup.h"

#include "engine/scene/FieldValues.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/serialization/localization/Localization.h"
#include "framework/ui/buttons/Button.h"
#include "framework/ui/labels/LabelFormat.h"
#include "game/meta/catalogue/StoreItem.h"
#include "game/meta/pass/PassData.h"
#include "game/meta/player/PlayerData.h"
#include "game/meta/store/StoreData.h"
#include "game/screens/pass/PassCountdown.h"

using namespace KMatchThree::Screens;
using KMatchThree::Meta::PlayerData;

namespace {

// The store pack whose key opens the premium track.
constexpr const char* premiumPackID = "zirel_map";

} // namespace

ZirelMapPopup::ZirelMapPopup() {
    parts.Add("labelTimer", labelTimer);
    parts.Add("btnBuy", buy);
    parts.Add("btnClose", close);
}

std::shared_ptr<ZirelMapPopup> ZirelMapPopup::Find() {
    return std::dynamic_pointer_cast<ZirelMapPopup>(PopupPage::ByID(popupID));
}

void ZirelMapPopup::SetFields(const Engine::FieldValues& fields) {
    PopupPage::SetFields(fields);
    if (popupPageID.empty()) popupPageID = popupID;
    parts.Read(fields);
}

void ZirelMapPopup::OnInitialize() {
    PopupPage::OnInitialize();
    FindParts();
}

void ZirelMapPopup::FindParts() {
    const auto owner = gameObject();
    if (partsFound || !owner) return;
    partsFound = true;
    parts.Find(*owner);
    const std::weak_ptr<ZirelMapPopup> self = std::static_pointer_cast<ZirelMapPopup>(shared_from_this());
    if (buy)
        buy->SetAction([] {
            // Bought through the store's own purchase path; the refresh that follows switches the track on.
            if (const auto pack =
                    Korvane::Store::StoreItem::storage().GetItemByID<Korvane::Store::StorePack>(premiumPackID)) {
                const auto button = pack->SetupButton();
                if (button.action) button.action();
            }
        });
    if (close)
        close->SetAction([self] {
            if (const auto popup = self.lock()) popup->Close();
        });
}

void ZirelMapPopup::OpenPopup() {
    FindParts();
    strDaysLeft = Korvane::Localizations::Localization::localized("txt_days_left");
    // If the first opening gets run 1 and the next gets run 2, the first countdown's condition
    // compares 2 with 1 and turns false, so two countdowns do not both count as current.
    const std::uint64_t run = ++countdowns;
    const std::weak_ptr<ZirelMapPopup> self = std::static_pointer_cast<ZirelMapPopup>(shared_from_this());
    // The popup is shown before the countdown starts because the condition also tests IsShown.
    Show();
    Korvane::Coroutines::GlobalCoroutine::Run(PassCountdown::Run(
        PlayerData::orvantaPassData()->GetEndDate(), labelTimer, strDaysLeft,
        [self, run] {
            const auto popup = self.lock();
            return popup && popup->countdowns == run && popup->IsShown();
        },
        [self] {
            if (const auto popup = self.lock()) popup->Close();
        }));
}

void ZirelMapPopup::Refresh() {
    if (!IsShown() || !PlayerData::store()->HasAccess(Korvane::Store::PassData::premiumKey)) return;
    PlayerData::orvantaPassData()->ActivatePass();
    // Listeners run after the activation, so they can already read the premium track as active.
    onActivate.Invoke();
    Close();
}

void ZirelMapPopup::OnDisable() {
    // Makes the condition of a running countdown false even if the popup is shown again later.
    ++countdowns;
    PopupPage::OnDisable();
}
