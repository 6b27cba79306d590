/*
 * Registers the settings module by name and has Vibrator::Start run at launch.
 */
#include "framework/ui/vibration/VibrationTypes.h"

#include "framework/core/launch/OnLaunchAttribute.h"
#include "framework/core/types/TypeRegistry.h"
#include "framework/ui/vibration/Vibrator.h"
#include "framework/ui/vibration/VibratorSettings.h"

namespace Korvane {

void RegisterVibrationTypes() {
    TypeRegistry::Instance().Register<VibratorSettings, Serialization::SettingsModule>("Korvane.VibratorSettings");
    Utilities::OnLaunchAttribute::Register(1000, "Korvane.Vibrator", "Start", [] {
        Vibrator::Start();
        // The empty optional gives the launch step no routine, as Start runs its own through
        // GlobalCoroutine.
        return std::optional<Enumerator>{};
    });
}

} // namespace Korvane
