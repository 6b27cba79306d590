#pragma once

#include "engine/scene/Component.h"
#include "framework/core/routines/Enumerator.h"
#include "framework/serialization/text/DateTime.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {
class FieldValues;
class GameObject;
} // namespace Engine

namespace KMatchThree {

/// The strip inside the level-clear panel that grants a reward pack for a rewarded advert, up to
/// five times a day, with the time left until the day's count resets.
class ClearPopupBanner : public Engine::Behaviour {
public:
    /// Rewards taken today.
    std::int32_t bannerRewardViewCount = 0;
    /// The store pack granted.
    std::string rewardID = "coins_video";
    /// Rewards a day.
    std::int32_t limitCount = 5;
    /// A reward was taken in this showing.
    bool IsGetReward = false;
    /// When the day's count resets.
    Korvane::DateTime nextAdsTime;

    /// Resets the showing, refreshes the count and starts the timer.
    void SetInfo();
    /// The get button.
    void OnClickGet();
    /// Whether the get button can be pressed now.
    bool IsButtonEnabled() const;
    /// Reads "rewardID" and "limitCount".
    void SetFields(const Engine::FieldValues& fields) override;

private:
    void RefreshCount();
    void UpdateCount();
    void UpdateTimer();
    void CheckButton();
    std::shared_ptr<Engine::GameObject> Part(const std::string& path) const;
    void SetValue(const std::string& path, const std::string& value) const;
    Korvane::Enumerator Timer();
    Korvane::Enumerator GiveReward();
    bool bound = false;
};

} // namespace KMatchThree
