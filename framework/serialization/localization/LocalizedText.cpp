/*
 * Resolves, saves and loads a field whose localized flag selects between fixed text and a key.
 */
#include "framework/serialization/localization/LocalizedText.h"

#include "framework/serialization/localization/Localization.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"

namespace Korvane::Localizations {

std::string LocalizedText::GetText() const {
    if (!localized) return text;
    const auto& table = Localization::content();
    return table ? (*table)[key] : key;
}

void LocalizedText::Serialize(Serialization::Writer& writer) const {
    writer.Write("localized", localized);
    // The member not in use is left out, so a fixed text kept beside a key does not survive
    // saving.
    if (localized)
        writer.Write("key", key);
    else
        writer.Write("text", text);
}

void LocalizedText::Deserialize(const Serialization::Reader& reader) {
    // Has to be read first, because it decides which entry is read next.
    reader.Read("localized", localized);
    if (localized)
        reader.Read("key", key);
    else
        reader.Read("text", text);
}

std::vector<std::string> LocalizedText::GetLocalizationKeys() const {
    if (!localized) return {};
    return {key};
}

} // namespace Korvane::Localizations
