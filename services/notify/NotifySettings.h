#pragma once

#include "framework/serialization/stores/GameSettings.h"

#include <memory>

namespace Korvane::Notify {

/// The settings module that switches the evening reminders on or off.
class NotifySettings : public Serialization::SettingsModule {
public:
    /// The stored switch; on by default.
    bool enabledNotification = true;

    /// Whether reminders are on.
    bool EnabledNotification() const { return enabledNotification; }
    /// Stores a different switch and marks the settings for writing.
    void EnabledNotification(bool value);
    /// Changes nothing.
    void Initialize() override {}
    /// Writes "enabledNotification".
    void Serialize(Serialization::Writer& writer) const override;
    /// Reads it back.
    void Deserialize(const Serialization::Reader& reader) override;
    /// The module of the loaded settings store, or none before the store is loaded.
    static std::shared_ptr<NotifySettings> Current();
};

} // namespace Korvane::Notify
