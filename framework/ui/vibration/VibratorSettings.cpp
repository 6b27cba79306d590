/*
 * Stores the player's vibration switch and passes it to Vibrator at initialization and on each
 * change.
 */
#include "framework/ui/vibration/VibratorSettings.h"

#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"
#include "framework/ui/vibration/Vibrator.h"

namespace Korvane {

void VibratorSettings::Initialize() {
    SettingsModule::Initialize();
    SetVibeEnable(vibeEnabled);
}

void VibratorSettings::SetVibeEnable(bool value) {
    Vibrator::Active(value);
    // Initialize passes the stored value itself, so it stops here: the service is set, but nothing
    // is marked dirty and no pulse is asked.
    if (value == vibeEnabled) return;
    vibeEnabled = value;
    SetDirty();
    Vibrator::AndroidVibrate(0.3f);
    Vibrator::iOSVibrate(Vibrator::IOSVibrationType::Pop);
}

void VibratorSettings::Serialize(Serialization::Writer& writer) const { writer.Write("vibe", vibeEnabled); }

void VibratorSettings::Deserialize(const Serialization::Reader& reader) { reader.Read("vibe", vibeEnabled); }

} // namespace Korvane
