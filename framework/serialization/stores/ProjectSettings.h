#pragma once

#include "framework/serialization/stores/PropertyStorage.h"

#include <cstdint>
#include <string>

namespace Korvane::Core {

/// The project's record: version, store and support identities, test mode.
class ProjectSettings : public Serialization::IPropertyStorage {
public:
    std::string appStoreAppID;
    std::string versionName;
    std::int32_t buildCode = 0;
    std::string supportEmail;
    bool IsTestMode = false;

    /// "ProjectSettings.ks".
    std::string FileName() const override { return "ProjectSettings.ks"; }
    /// The read-only content folder.
    Serialization::TextCatalog Catalog() const override { return Serialization::TextCatalog::StreamingAssets; }
    /// True.
    bool Encrypted() const override { return true; }
    void Serialize(Serialization::Writer& writer) const override;
    void Deserialize(const Serialization::Reader& reader) override;

    /// "<versionName>.<buildCode>".
    std::string Version() const { return versionName + "." + std::to_string(buildCode); }
};

} // namespace Korvane::Core
