/*
 * Sends the screens' advert requests to the hooks set on one shared instance, with a fallback for
 * each empty hook. Hooks are tested at every call, so one set later takes effect from the next
 * request.
 */
#include "game/screens/parts/ScreenAdverts.h"

#include "game/screens/daily/RewardedAdvert.h"

#include <utility>

namespace KMatchThree {

ScreenAdverts& ScreenAdverts::installed() {
    static ScreenAdverts adverts;
    return adverts;
}

bool ScreenAdverts::AdsEnabled() { return installed().adsEnabled && installed().adsEnabled(); }

bool ScreenAdverts::IsRewardedReady() {
    return installed().isRewardedReady ? installed().isRewardedReady() : Screens::RewardedAdvert::IsReady();
}

void ScreenAdverts::ShowRewardAds(std::function<void(bool)> done) {
    if (installed().showRewardAds) {
        installed().showRewardAds(std::move(done));
        return;
    }
    // The framework's rewarded advert reports success only; a failure or an early close says nothing.
    Screens::RewardedAdvert::Show([done] {
        if (done) done(true);
    });
}

// Without a hook the callback runs before this returns, so callers must be ready for it by then.
void ScreenAdverts::ShowLevelAds(std::function<void(bool)> done) {
    if (installed().showLevelAds)
        installed().showLevelAds(std::move(done));
    else if (done)
        done(false);
}

} // namespace KMatchThree
