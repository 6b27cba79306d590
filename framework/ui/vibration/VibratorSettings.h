#pragma once

#include "framework/serialization/stores/GameSettings.h"

namespace Korvane {

/// The settings module of the player's vibration switch; it gates the vibration service.
class VibratorSettings : public Serialization::SettingsModule {
public:
    /// Whether vibration is on.
    bool vibeEnabled = true;

    /// Applies the stored switch to the service.
    void Initialize() override;
    /// Applies the switch; a change is stored, marks the settings for writing and gives a 0.3 s
    /// feedback pulse (felt only when switching on: the service is already off otherwise).
    void SetVibeEnable(bool value);
    /// Writes "vibe".
    void Serialize(Serialization::Writer& writer) const override;
    /// Reads "vibe".
    void Deserialize(const Serialization::Reader& reader) override;
};

} // namespace Korvane
