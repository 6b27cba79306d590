#pragma once

#include "framework/serialization/text/ISerializable.h"

#include <cstdint>

namespace Korvane::Advertising {

/// How the stand-in advert network behaves: it has no adverts of its own, so its fill, its delays, its failures and
/// the order of the reward and the close are content.
class StandInAdsSettings final : public Serialization::ISerializable {
public:
    /// The share of loads that fill, from 0 to 1; the filled ones are spread evenly.
    float fillRate = 1;
    /// Seconds of unscaled time before a load answers.
    float latency = 1;
    /// The number of first loads that fail whatever the fill rate.
    std::int32_t failures = 0;
    /// Seconds the placeholder advert counts down before it can be closed.
    float duration = 5;
    /// A rewarded advert pays its reward before the close (otherwise right after it).
    bool rewardFirst = true;
    /// Whether banners fill.
    bool bannerFill = true;
    /// The placeholder closes by itself at the end of its countdown (otherwise its close button shows then).
    bool autoClose = true;

    /// Writes "fillRate", "latency", "failures", "duration", "rewardFirst", "bannerFill", "autoClose".
    void Serialize(Serialization::Writer& writer) const override;
    void Deserialize(const Serialization::Reader& reader) override;
};

} // namespace Korvane::Advertising
