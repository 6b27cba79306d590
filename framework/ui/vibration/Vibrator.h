#pragma once

#include "engine/platform/WallClock.h"
#include "framework/core/routines/Enumerator.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace Korvane {

/// The process-wide haptic service. Callers ask for short pulses; overlapping requests merge into one
/// moment until which the device vibrates, and a routine turns that moment into calls of the device
/// backend. Linux has no vibrator: its backend records the calls an Android vibrator would get.
class Vibrator {
public:
    /// The kinds of pulse of the iOS haptic engine.
    enum class IOSVibrationType : std::int32_t { Pop = 0, Peek = 1, Nope = 2 };
    /// The same kinds under their other name.
    using iOSVibrateType = IOSVibrationType;

    /// The device side of the service; a missing call does nothing.
    struct Backend {
        /// The vibrator service's "vibrate" for that many seconds.
        std::function<void(float seconds)> androidVibrate;
        /// One pulse of the iOS haptic engine.
        std::function<void(IOSVibrationType type)> iOSVibrate;
        /// The vibrator service's "cancel".
        std::function<void()> cancel;
        /// Whether the device has a vibrator.
        std::function<bool()> hasVibrator;
        /// The engine's default handheld vibration.
        std::function<void()> engineVibrate;
    };

    /// Whether vibration is allowed (set from the settings switch); true at start.
    static bool Active();
    static void Active(bool value);
    /// The moment until which the device should vibrate.
    static Engine::WallClock::TimePoint androidVibrateUntil();

    /// Installs the device backend (an empty one makes every pulse do nothing).
    static void SetBackend(Backend backend);
    /// Launch step (once per process): the debug panel's vibration tests and the vibration routine.
    static void Start();
    /// When active, the device vibrates until at least the seconds from now.
    static void AndroidVibrate(float seconds);
    /// When active: a 0.1 s pulse and an iOS haptic request.
    static void Vibrate();
    /// A 0.02 s pulse and an iOS haptic request; the power does not change the pulse.
    static void VibrateWithPower(float power);
    /// When active, the engine's default handheld vibration.
    static void EngineVibrate();
    /// Asks the iOS haptic engine for one pulse of the given kind.
    static void iOSVibrate(IOSVibrationType type);
    /// Stops the device's vibration.
    static void AndroidVibrateCancel();
    /// Whether the device has a vibrator.
    static bool HasVibrator();
    /// The routine that turns the pending moment into vibrate calls; it never ends.
    static Enumerator AndroidVibratorLogic();
    /// Back to a fresh process: active, nothing pending, the recording backend (for tests).
    static void Reset();
};

/// The Linux stand-in for the Android vibrator: it records the calls it gets, the latest ones only.
class VibratorRecorder {
public:
    /// At most this many calls are kept; older ones are dropped in halves.
    static constexpr std::size_t recordLimit = 256;
    /// One recorded call.
    struct Call {
        enum class Kind : std::int32_t { Vibrate = 0, Cancel = 1, IOS = 2, Engine = 3 };
        Kind kind = Kind::Vibrate;
        /// The length asked of "vibrate", in whole milliseconds.
        std::int64_t milliseconds = 0;
        Vibrator::IOSVibrationType type = Vibrator::IOSVibrationType::Pop;
    };
    /// A backend that records into the shared list.
    static Vibrator::Backend Backend();
    /// The latest calls since the last Clear, oldest first.
    static const std::vector<Call>& Calls();
    /// Forgets the calls.
    static void Clear();
};

/// A shortcut for the board's short pulse.
class VibratorUtils {
public:
    /// Vibrator::VibrateWithPower.
    static void VibrateWithPower(float power) { Vibrator::VibrateWithPower(power); }
};

} // namespace Korvane
