#pragma once

#include "framework/ui/pages/PageExtension.h"

namespace Korvane::Advertising {

/// A page extension that asks for an interstitial advert each time its page is shown.
class InterstitialAdsPageExtension : public UI::PageExtension {
public:
    /// Shows an interstitial: no reward, no callback, not forced.
    void OnShow() override;
};

} // namespace Korvane::Advertising
