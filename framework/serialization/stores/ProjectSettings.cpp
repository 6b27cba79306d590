/*
 * Stores the project record as five named entries and fills it from them again; the key strings
 * pair the two methods, so a key changed in only one of them no longer finds its value.
 */
#include "framework/serialization/stores/ProjectSettings.h"

#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"

namespace Korvane::Core {

void ProjectSettings::Serialize(Serialization::Writer& writer) const {
    writer.Write("buildCode", buildCode);
    writer.Write("versionName", versionName);
    writer.Write("appStoreAppID", appStoreAppID);
    writer.Write("supportEmail", supportEmail);
    writer.Write("IsTestMode", IsTestMode);
}

void ProjectSettings::Deserialize(const Serialization::Reader& reader) {
    reader.Read("buildCode", buildCode);
    reader.Read("versionName", versionName);
    reader.Read("appStoreAppID", appStoreAppID);
    reader.Read("supportEmail", supportEmail);
    reader.Read("IsTestMode", IsTestMode);
}

} // namespace Korvane::Core
