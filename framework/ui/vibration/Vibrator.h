#pragma once

#include <cstdint>
#include <functional>

namespace Korvane {

/// The process-wide haptic service. Callers ask for short pulses; a device backend turns them into
/// vibrations. Linux has no vibrator, so without an installed backend the pulses do nothing.
class Vibrator {
public:
    /// The kinds of pulse of the iOS haptic engine.
    enum class IOSVibrationType : std::int32_t { Pop = 0, Peek = 1, Nope = 2 };

    /// The device side of the service.
    struct Backend {
        std::function<void(float seconds)> androidVibrate;
        std::function<void(IOSVibrationType type)> iOSVibrate;
    };

    /// Installs the device backend (an empty one makes every pulse do nothing).
    static void SetBackend(Backend backend);
    /// Extends the Android vibration by the given time.
    static void AndroidVibrate(float seconds);
    /// Asks the iOS haptic engine for one pulse of the given kind.
    static void iOSVibrate(IOSVibrationType type);
};

} // namespace Korvane
