/*
 * Holds what advert networks share: joining the manager, storing their settings and choosing keys
 * for the current platform. Derived networks supply the loading and showing. The key lookups read
 * the lists that Deserialize fills.
 */
#include "framework/ui/advertising/AdIntegration.h"

#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"
#include "framework/ui/advertising/Adverts.h"

namespace Korvane::Advertising {

void AdIntegration::Initialize() {
    Integration::Initialize();
    // shared_from_this requires that a shared_ptr already owns the network when it is initialized.
    if (static_cast<std::int32_t>(typeMask) != 0)
        Adverts::Join(std::static_pointer_cast<AdIntegration>(shared_from_this()));
}

void AdIntegration::Serialize(Serialization::Writer& writer) const {
    Integration::Serialize(writer);
    writer.Write("mask", typeMask);
    writer.Write("weight", weight);
    writer.Write("appKeys", appKeys);
    writer.Write("adKeys", adKeys);
}

void AdIntegration::Deserialize(const Serialization::Reader& reader) {
    Integration::Deserialize(reader);
    reader.Read("mask", typeMask);
    reader.Read("weight", weight);
    // Cleared first, as reading into a used object would otherwise append to its old keys.
    appKeys.clear();
    adKeys.clear();
    for (auto& key : reader.ReadCollection<AppKey>("appKeys")) appKeys.push_back(std::move(key));
    for (auto& key : reader.ReadCollection<AdKey>("adKeys")) adKeys.push_back(std::move(key));
}

std::string AdIntegration::LogState(AdType type) const { return IsReady(type) ? "True" : "False"; }

std::optional<AdKey> AdIntegration::GetAdKey(AdType type, const std::string& placeID) const {
    std::optional<AdKey> unplaced;
    for (const auto& key : adKeys) {
        if (key.platform != GetPlatform() || key.type != type) continue;
        if (key.placeID == placeID) return key;
        // Remembered but not returned yet, since an exact placement may follow. With an unplaced
        // key A and then B for "shop", asking for "shop" gives B and asking for "menu" gives A.
        if (key.placeID.empty() && !unplaced) unplaced = key;
    }
    return unplaced;
}

std::vector<AdKey> AdIntegration::GetSuitableAdKeys() const {
    std::vector<AdKey> keys;
    for (const auto& key : adKeys)
        if (key.platform == GetPlatform() && Overlaps(key.type, typeMask)) keys.push_back(key);
    return keys;
}

std::optional<AppKey> AdIntegration::GetAppKey() const {
    for (const auto& key : appKeys)
        if (key.platform == GetPlatform()) return key;
    return std::nullopt;
}

// A cross-cast to an unrelated base: it looks at the object's real class, so a network is marked
// just by inheriting the interface.
bool AdIntegration::IsUseless() const { return dynamic_cast<const IAdIntegrtaionUseless*>(this) != nullptr; }

} // namespace Korvane::Advertising
