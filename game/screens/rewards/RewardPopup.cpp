/*
 * Sets the chest popup's switches in the constructor, and prepares rewards from a look-up limited
 * to StorePackCurrency, shown as a chest.
 */
#include "game/screens/rewards/RewardPopup.h"

#include "game/meta/catalogue/StoreItem.h"

RewardPopup::RewardPopup() {
    analyticsOnClaim = false;
    flyToCoinCounter = false;
    closeAtOnceAlways = true;
    centreItemsOnOpen = false;
    defaultPopupID = "RewardPopup";
}

void RewardPopup::SetInfo(const std::string& id, std::int32_t index) {
    PreparePack(id, Korvane::Store::StoreItem::storage().GetItemByID<Korvane::Store::StorePackCurrency>(id), index,
                true);
}
