#pragma once

#include <functional>

namespace KMatchThree::Screens {

/// A rewarded advert as the daily screens ask for one: the success action runs once, after both the reward and
/// the advert's end have arrived; an advert that cannot be shown or is closed early runs nothing.
class RewardedAdvert {
public:
    /// Whether a rewarded advert is ready.
    static bool IsReady();
    /// Shows a rewarded advert; the action runs on success only.
    static void Show(std::function<void()> onSuccess);
};

} // namespace KMatchThree::Screens
