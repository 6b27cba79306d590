#pragma once

#include "framework/core/behaviours/Behaviour.h"
#include "framework/core/routines/Enumerator.h"
#include "framework/serialization/text/DateTime.h"
#include "game/meta/shop/ShopParts.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Korvane::Store {
class StorePack;
}

/// A small ticket of the store page: one pack, and for a rewarded-advert pack its watch button, its
/// no-advert state or the countdown to the next allowed view.
class StoreTicket : public Korvane::Behaviour {
public:
    /// The ID of the catalogue pack.
    std::string storeID;
    /// The pack's icon.
    Korvane::Store::ShopPart img_icon;
    /// A label format whose "value" is the count of the pack's first item.
    Korvane::Store::ShopPart labelCount;
    /// The rewarded-advert group and its watch button.
    Korvane::Store::ShopPart goFreeGrp, freeButton;
    /// The countdown object and its label format ("value" is the time left).
    Korvane::Store::ShopPart goButtonTimer, labelTimer;
    /// Shown when no advert can be watched.
    Korvane::Store::ShopPart goButtonNoAds;
    /// The pack, looked up once.
    std::shared_ptr<Korvane::Store::StorePack> shopPack;
    /// When the pack may be watched again.
    Korvane::DateTime nextAdsTime;

    /// Looks the pack up the first time, then sets its button up.
    void SetInfo();
    /// The watch button, the no-advert state or the countdown of a rewarded-advert pack.
    void SetupBuyButton();
    /// Whether the pack is a rewarded-advert pack.
    bool IsTicketAds() const;
    /// Whether the countdown shows.
    bool IsTimerOn() const;
    /// Writes the time left; at none left writes "00:00:00", sets the ticket up again and reports false.
    bool CheckAdsTime();
    /// The countdown text of a span: "hh:mm:ss", hours beyond a day included.
    static std::string TimeLeftText(Korvane::TimeSpan left);

    /// Reads "storeID" and the parts' paths.
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    /// A ticket shown again resumes its countdown.
    void OnEnable() override;
    void OnDisable() override;

private:
    Korvane::Enumerator Countdown(std::uint32_t run);
    void StopCountdown();

    // The running countdown's number; a countdown whose number is no longer current ends itself, so the
    // ticket never holds its routine (which holds the ticket).
    std::uint32_t countdownRun = 0;
    bool counting = false;
};
