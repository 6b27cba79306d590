#pragma once

#include "framework/ui/advertising/AdIntegration.h"

namespace Korvane::Advertising {

/// A network whose SDK this build lacks: the registry never starts it, so it never joins the advert manager.
class EngineAdsIntegration final : public AdIntegration {
public:
    /// "EngineAds".
    std::string GetName() const override { return "EngineAds"; }
    bool HasAllNecessarySDK() const override { return false; }
    bool IsReady(AdType) const override { return false; }
    bool IsLoading(AdType) const override { return false; }
    void Show(AdType, std::function<void()>, AdvertCallback) override {}
    void StartAds() override {}
};

} // namespace Korvane::Advertising
