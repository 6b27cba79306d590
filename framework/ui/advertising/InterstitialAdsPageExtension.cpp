/*
 * Turns each showing of its page into an unforced interstitial request with no outcome callback.
 */
#include "framework/ui/advertising/InterstitialAdsPageExtension.h"

#include "framework/ui/advertising/Adverts.h"

namespace Korvane::Advertising {

void InterstitialAdsPageExtension::OnShow() {
    PageExtension::OnShow();
    Adverts::ShowAds({}, {}, false);
}

} // namespace Korvane::Advertising
