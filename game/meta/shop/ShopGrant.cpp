/*
 * Grants a pack either through the installed animation or at once, both for the shop and for
 * BuyPopup, which calls RedeemDirectly itself.
 */
#include "game/meta/shop/ShopGrant.h"

#include "framework/ui/UIRefresh.h"
#include "game/meta/catalogue/StoreItem.h"
#include "game/meta/player/PlayerData.h"
#include "game/meta/store/StoreData.h"

namespace Korvane::Store {

ShopGrant::Animated& ShopGrant::animated() {
    static Animated grant;
    return grant;
}

void ShopGrant::Grant(const std::shared_ptr<StorePack>& pack, std::function<void()> done) {
    if (!pack) return;
    if (const auto& grant = animated()) {
        // From here the installed grant is responsible for both redeeming the pack and running
        // done.
        grant(pack, std::move(done));
        return;
    }
    RedeemDirectly(*pack);
    if (done) done();
}

void ShopGrant::RedeemDirectly(const StorePack& pack) {
    KMatchThree::Meta::PlayerData::store()->AddKeychain(pack.ID(), pack.unlocks);
    for (const auto& item : pack.items)
        if (item) item->Redeem(false);
    KMatchThree::Meta::PlayerData::SetDirty();
    // Comes last, so listeners redraw with the keys and all items in place.
    UI::UIRefresh::Invoke();
}

} // namespace Korvane::Store
