/*
 * Gives advert kinds a printable name and stores unit and application keys as named text fields.
 */
#include "framework/ui/advertising/AdKey.h"

#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"

#include <string>

namespace Korvane {

const char* AdTypeName(AdType type) {
    switch (type) {
    case AdType::Interstitial:
        return "Interstitial";
    case AdType::Rewarded:
        return "Rewarded";
    }
    // Keeps the digits alive after the return. The pointer holds only until the next unnamed kind
    // is asked for on the same thread, so copy the text if it must last longer.
    static thread_local std::string number;
    number = std::to_string(static_cast<std::int32_t>(type));
    return number.c_str();
}

} // namespace Korvane

namespace Korvane::Advertising {

void AdKey::Serialize(Serialization::Writer& writer) const {
    writer.Write("key", key);
    writer.Write("placeID", placeID);
    writer.Write("platform", platform);
    writer.Write("adType", type);
}

// Uses the names Serialize writes; the field type is stored as "adType", so a renamed key must
// change in both.
void AdKey::Deserialize(const Serialization::Reader& reader) {
    reader.Read("key", key);
    reader.Read("placeID", placeID);
    reader.Read("platform", platform);
    reader.Read("adType", type);
}

void AppKey::Serialize(Serialization::Writer& writer) const {
    writer.Write("key", key);
    writer.Write("platform", platform);
}

void AppKey::Deserialize(const Serialization::Reader& reader) {
    reader.Read("key", key);
    reader.Read("platform", platform);
}

} // namespace Korvane::Advertising
