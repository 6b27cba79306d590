#pragma once

#include "framework/serialization/localization/Language.h"
#include "framework/serialization/stores/GameSettings.h"

namespace Korvane::Localizations {

/// The settings module that remembers the chosen language.
class LocalizationSettings : public Serialization::SettingsModule {
public:
    /// The chosen language; Unknown before the first choice.
    Language language = Language::Unknown;

    /// Stores a different language and marks the settings for writing.
    void SetLanguage(Language value);
    void Serialize(Serialization::Writer& writer) const override;
    void Deserialize(const Serialization::Reader& reader) override;
};

} // namespace Korvane::Localizations
