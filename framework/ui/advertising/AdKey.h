#pragma once

#include "framework/serialization/text/ISerializable.h"
#include "framework/ui/advertising/AdType.h"

#include <string>

namespace Korvane::Advertising {

/// One advert unit of a network: its unit id, an optional placement, the platform and the kind.
class AdKey final : public Serialization::ISerializable {
public:
    AdKey() = default;
    AdKey(std::string key, std::string placeID, AdPlatform platform, AdType type)
        : key(std::move(key)), placeID(std::move(placeID)), platform(platform), type(type) {}

    std::string key;
    std::string placeID;
    AdPlatform platform = AdPlatform::Android;
    AdType type = AdType::Interstitial;

    /// Writes "key", "placeID", "platform", "adType".
    void Serialize(Serialization::Writer& writer) const override;
    void Deserialize(const Serialization::Reader& reader) override;
};

/// A network's application id on one platform.
class AppKey final : public Serialization::ISerializable {
public:
    std::string key;
    AdPlatform platform = AdPlatform::Android;

    /// Writes "key", "platform".
    void Serialize(Serialization::Writer& writer) const override;
    void Deserialize(const Serialization::Reader& reader) override;
};

} // namespace Korvane::Advertising
