#pragma once

#include "framework/core/routines/Enumerator.h"
#include "framework/serialization/text/DateTime.h"
#include "framework/ui/popups/PopupPage.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Engine::UI {
class Image;
}

namespace Korvane {
class Button;
}

namespace Korvane::UI {
class LabelFormat;
}

/// The daily free gifts (popup "DailyFreePopup"): up to three packs a day, one per rewarded advert, with a gauge
/// of the gifts taken, a check mark per gift and a countdown to the next local midnight.
class DailyFreePopup : public Korvane::PopupPages::PopupPage {
public:
    /// The popup's ID.
    static constexpr const char* popupID = "DailyFreePopup";
    /// The free gift's index in the reward log.
    static constexpr std::int32_t rewardIndex = 2;
    /// Gauge width per gift taken.
    static constexpr float gaugeStep = 174;

    std::shared_ptr<Engine::GameObject> goUIMask;
    /// The gauge: its rectangle's width grows by one step per gift.
    std::shared_ptr<Engine::UI::Image> imgGauge;
    /// The countdown and the gifts left, each as its "value".
    std::shared_ptr<Korvane::UI::LabelFormat> labelTimer, labelRemainCount;
    std::shared_ptr<Korvane::Button> btnGet;
    /// One check mark per gift.
    std::vector<std::shared_ptr<Engine::GameObject>> goCheck;
    /// The cover shown while the button is disabled.
    std::shared_ptr<Engine::GameObject> goBtnMask;
    /// The packs of the day's first, second and third gift.
    std::array<std::string, 3> packIDs = {"daily_free_1", "daily_free_2", "daily_free_3"};
    /// Gifts taken today.
    std::int32_t dailyFreeCount = 0;
    /// The pack of the gift being given.
    std::string rewardID;
    /// The next reset moment (local).
    Korvane::DateTime nextAdsTime;

    /// The popup registered as "DailyFreePopup", when it is one.
    static std::shared_ptr<DailyFreePopup> Find();

    /// Refreshes the count, starts the countdown and shows the popup.
    void Open();
    /// The get button: after a rewarded advert, counts the gift and hands out its pack.
    void OnClickGet();
    /// Whether the gift's gauge and chest still run.
    bool IsGiving() const { return giving; }

    /// Reads the parts' paths: "goUIMask", "imgGauge", "labelTimer", "labelRemainCount", "btnGet", "goCheck" (the
    /// object whose children are the marks) and "goBtnMask"; "packIDs" as three comma-separated IDs; "btnClose" closes
    /// it.
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    void OnInitialize() override;
    void OnDisable() override;

private:
    void FindParts();
    void RefreshCount();
    void UpdateCount(bool animated);
    void CheckButton();
    void UpdateTimer();
    void UpdateChecks();
    void SetGaugeWidth(float width);
    Korvane::Enumerator Timer();
    Korvane::Enumerator Gauge(bool animated);

    bool giving = false;
    bool partsFound = false;
    Korvane::Enumerator timer;
    std::string maskPath, gaugePath, timerPath, remainPath, buttonPath, checksPath, buttonMaskPath, closePath;
};
