#pragma once

#include "framework/core/behaviours/Behaviour.h"
#include "framework/core/routines/Enumerator.h"
#include "framework/ui/UIRefresh.h"
#include "game/meta/shop/ShopParts.h"

#include <cstdint>
#include <string>

/// The coin counter shown on many screens: the player's coins, a press that opens the store and the
/// coin-gain effect.
class CoinInfo : public Korvane::Behaviour, public Korvane::UI::IUIRefresh {
public:
    /// The most coins written out in full; more show as "999999+".
    static constexpr std::int32_t shownLimit = 999'999;

    /// The label format whose "value" shows the coins.
    Korvane::Store::ShopPart labelCoin;
    /// The coin-gain effect, which ends itself.
    Korvane::Store::ShopPart goEff;

    /// The counter's text for a count of coins.
    static std::string CoinText(std::int32_t coins);
    /// Writes the inventory's coins into the label.
    void Refresh() override;
    /// True while the counter is active and enabled.
    bool visible() const override { return Behaviour::visible(); }
    /// Opens the store page and waits for its animation.
    void OnClick();
    /// The routine of OnClick; nothing when there is no store page.
    static Korvane::Enumerator OpenStore();
    /// Starts the coin-gain effect unless it already plays.
    void ShowEffect();

    /// Reads "labelCoin" and "goEff" (paths) besides the behaviour's own fields.
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    void OnEnable() override;
};
