/*
 * Joins the two callbacks of one advert into a single success call. Both lambdas share one
 * heap-held outcome, which lives as long as either callback does; each sets its own flag and tries
 * to finish, so their order of arrival does not matter.
 */
#include "game/screens/daily/RewardedAdvert.h"

#include "framework/ui/advertising/Adverts.h"

#include <memory>
#include <utility>

namespace KMatchThree::Screens {
namespace {

struct Outcome {
    bool rewarded = false;
    bool completed = false;
    bool done = false;
    std::function<void()> onSuccess;

    void TryFinish() {
        if (done || !rewarded || !completed) return;
        done = true;
        // The flag is set and the action moved out before it runs, so a callback arriving again,
        // even from inside the action, starts nothing.
        const auto action = std::move(onSuccess);
        if (action) action();
    }
};

} // namespace

bool RewardedAdvert::IsReady() { return Korvane::Adverts::IsReady(Korvane::AdType::Rewarded); }

void RewardedAdvert::Show(std::function<void()> onSuccess) {
    auto outcome = std::make_shared<Outcome>();
    outcome->onSuccess = std::move(onSuccess);
    Korvane::Adverts::ShowAds(
        [outcome] {
            outcome->rewarded = true;
            outcome->TryFinish();
        },
        [outcome](Korvane::Adverts::Callback callback) {
            if (callback != Korvane::Adverts::Callback::Complete) return;
            outcome->completed = true;
            outcome->TryFinish();
        },
        false);
}

} // namespace KMatchThree::Screens
