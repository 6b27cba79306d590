#include "framework/ui/vibration/Vibrator.h"

#include <utility>

namespace Korvane {
namespace {

Vibrator::Backend& CurrentBackend() {
    static Vibrator::Backend backend;
    return backend;
}

} // namespace

void Vibrator::SetBackend(Backend backend) { CurrentBackend() = std::move(backend); }

void Vibrator::AndroidVibrate(float seconds) {
    if (const auto& vibrate = CurrentBackend().androidVibrate) vibrate(seconds);
}

void Vibrator::iOSVibrate(IOSVibrationType type) {
    if (const auto& vibrate = CurrentBackend().iOSVibrate) vibrate(type);
}

} // namespace Korvane
