/*
 * Changes, writes and reads the stored language under the "language" entry.
 */
#include "framework/serialization/localization/LocalizationSettings.h"

#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"

namespace Korvane::Localizations {

void LocalizationSettings::SetLanguage(Language value) {
    // An equal value returns before SetDirty, so choosing the same language again does not request
    // a write.
    if (value == language) return;
    language = value;
    SetDirty();
}

void LocalizationSettings::Serialize(Serialization::Writer& writer) const { writer.Write("language", language); }

void LocalizationSettings::Deserialize(const Serialization::Reader& reader) { reader.Read("language", language); }

} // namespace Korvane::Localizations
