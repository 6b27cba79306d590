/*
 * Shows the coin balance as text and leads to the store page. Refresh reads the inventory anew
 * each time, on enabling and on UI refreshes, so no balance is stored here. OpenStore is static,
 * so BuyPopup can run it without a counter.
 */
#include "game/meta/shop/CoinInfo.h"

#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/ui/labels/LabelFormat.h"
#include "framework/ui/pages/Page.h"
#include "game/meta/player/PlayerData.h"
#include "game/meta/store/Inventory.h"

std::string CoinInfo::CoinText(std::int32_t coins) {
    // 999999 is still written in full; 1000000 becomes "999999+".
    return coins > shownLimit ? std::to_string(shownLimit) + "+" : std::to_string(coins);
}

void CoinInfo::Refresh() {
    const auto inventory = KMatchThree::Meta::PlayerData::inventory();
    const std::int32_t coins = inventory ? inventory->GetItemCount("Coin") : 0;
    if (const auto label = labelCoin.Get<Korvane::UI::LabelFormat>(gameObject().get()))
        label->Set("value", CoinText(coins));
}

void CoinInfo::OnClick() { Korvane::Coroutines::GlobalCoroutine::Run(OpenStore()); }

Korvane::Enumerator CoinInfo::OpenStore() {
    const auto page = Korvane::UI::Page::Get("Store");
    if (!page) co_return;
    auto showing = page->ShowAndWait();
    co_yield showing;
}

void CoinInfo::ShowEffect() {
    const auto effect = goEff.Object(gameObject().get());
    if (effect && !effect->activeSelf()) effect->SetActive(true);
}

void CoinInfo::SetFields(const Engine::FieldValues& fields) {
    Behaviour::SetFields(fields);
    labelCoin.Read(fields, "labelCoin");
    goEff.Read(fields, "goEff");
}

void CoinInfo::OnEnable() {
    Behaviour::OnEnable();
    // Hidden on enabling, since ShowEffect skips an effect that is still active.
    goEff.Show(gameObject().get(), false);
    Refresh();
}
