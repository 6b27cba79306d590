/*
 * Holds the reminder switch as a module of the game settings, which NotificationManager reads
 * before it schedules.
 */
#include "services/notify/NotifySettings.h"

#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"

namespace Korvane::Notify {

void NotifySettings::EnabledNotification(bool value) {
    // An unchanged value returns early, so it does not mark the settings as dirty.
    if (value == enabledNotification) return;
    enabledNotification = value;
    SetDirty();
}

void NotifySettings::Serialize(Serialization::Writer& writer) const {
    writer.Write("enabledNotification", enabledNotification);
}

void NotifySettings::Deserialize(const Serialization::Reader& reader) {
    // The key must match the one in Serialize, or a saved choice is not found again.
    reader.Read("enabledNotification", enabledNotification);
}

std::shared_ptr<NotifySettings> NotifySettings::Current() {
    const auto& store = Serialization::GameSettings::Instance();
    return store ? store->GetModule<NotifySettings>() : nullptr;
}

} // namespace Korvane::Notify
