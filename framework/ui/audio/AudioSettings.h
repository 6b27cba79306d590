#pragma once

#include "framework/serialization/stores/GameSettings.h"

namespace Korvane::Audio {

/// The settings module of the player's volumes; it pushes them into the sound controller.
class AudioSettings : public Serialization::SettingsModule {
public:
    /// Effect volume, 0 to 1.
    float soundsVolume = 1;
    /// Music volume, 0 to 1.
    float musicVolume = 1;

    /// The stored effect volume.
    float SoundVolume() const { return soundsVolume; }
    /// Stores a different effect volume, applies it and marks the settings for writing.
    void SoundVolume(float value);
    /// The stored music volume.
    float MusicVolume() const { return musicVolume; }
    /// Stores a different music volume, applies it and marks the settings for writing.
    void MusicVolume(float value);
    /// True when effects are silent (volume 0 or less).
    bool Mute() const { return soundsVolume <= 0; }
    /// Pushes both stored volumes into the sound controller.
    void Initialize() override;
    /// Writes "soundsVolume", then "musicVolume".
    void Serialize(Serialization::Writer& writer) const override;
    /// Reads them back.
    void Deserialize(const Serialization::Reader& reader) override;

    /// The module of the loaded settings store, or none before the store is loaded.
    static std::shared_ptr<AudioSettings> Current();
};

} // namespace Korvane::Audio
