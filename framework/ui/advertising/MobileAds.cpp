#include "framework/ui/advertising/MobileAds.h"

#include "framework/ui/advertising/StandInMobileAds.h"

namespace Korvane::Advertising {
namespace {

std::shared_ptr<MobileAds>& Installed() {
    static std::shared_ptr<MobileAds> sdk;
    return sdk;
}

} // namespace

const std::shared_ptr<MobileAds>& MobileAds::Current() {
    auto& sdk = Installed();
    if (!sdk) sdk = std::make_shared<StandInMobileAds>();
    return sdk;
}

void MobileAds::SetCurrent(std::shared_ptr<MobileAds> sdk) { Installed() = std::move(sdk); }

} // namespace Korvane::Advertising
