/*
 * Turns vibration requests into calls of a replaceable device backend. Timed pulses only move a
 * shared deadline forward; the routine run by Start polls that deadline and makes the actual
 * vibrate calls, so without it they reach no device. iOS pulses, engine vibration and cancel go
 * straight to the backend instead. The switch, deadline and backend share one static state, while
 * the recorder keeps its calls in a separate list.
 */
#include "framework/ui/vibration/Vibrator.h"

#include "engine/platform/Application.h"
#include "framework/core/extensions/TextFormat.h"
#include "framework/core/guards/OnceAccess.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/debug/panel/DebugPanel.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace Korvane {
namespace {

struct VibratorState {
    bool active = true;
    // The earliest time point means nothing is pending, since the routine compares it with the
    // current time.
    Engine::WallClock::TimePoint until = Engine::WallClock::TimePoint::min();
    Vibrator::Backend backend = VibratorRecorder::Backend();
};

VibratorState& State() {
    // Built on first use, so callers do not depend on the initialization order of other statics.
    static VibratorState state;
    return state;
}

std::vector<VibratorRecorder::Call>& Recorded() {
    static std::vector<VibratorRecorder::Call> calls;
    return calls;
}

// A whole run of pulses would otherwise be kept: only the latest calls matter to whoever reads them,
// and dropping the older half at once keeps each call cheap.
void Record(const VibratorRecorder::Call& call) {
    auto& calls = Recorded();
    // With 256 calls held, the oldest 128 go and the new one makes 129.
    if (calls.size() >= VibratorRecorder::recordLimit)
        calls.erase(calls.begin(), calls.begin() + VibratorRecorder::recordLimit / 2);
    calls.push_back(call);
}

constexpr float testLengths[] = {0.01f, 0.03f, 0.1f, 0.2f, 0.5f, 0.7f, 1, 2};
constexpr Vibrator::IOSVibrationType iOSTypes[] = {Vibrator::IOSVibrationType::Pop, Vibrator::IOSVibrationType::Peek,
                                                   Vibrator::IOSVibrationType::Nope};

const char* TypeName(Vibrator::IOSVibrationType type) {
    switch (type) {
    case Vibrator::IOSVibrationType::Pop:
        return "Pop";
    case Vibrator::IOSVibrationType::Peek:
        return "Peek";
    case Vibrator::IOSVibrationType::Nope:
        return "Nope";
    }
    return "Unknown";
}

std::int64_t WholeMilliseconds(Engine::WallClock::TimePoint::duration span) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(span).count();
}

} // namespace

bool Vibrator::Active() { return State().active; }

void Vibrator::Active(bool value) { State().active = value; }

Engine::WallClock::TimePoint Vibrator::androidVibrateUntil() { return State().until; }

void Vibrator::SetBackend(Backend backend) { State().backend = std::move(backend); }

void Vibrator::Start() {
    // The editor is tested first, so a launch there never asks for the one-time access.
    if (Engine::Application::isEditor() || !Utilities::OnceAccess::GetAccess("Vibrator")) return;
    using DebugTools::DebugPanel;
    DebugPanel::Log("Vibrate", "Vibrator", std::function<void()>([] { Vibrate(); }));
    if (Engine::Application::platform() == Engine::RuntimePlatform::IPhonePlayer) {
        // The kind is captured by value because the button runs long after this loop has ended.
        for (const auto type : iOSTypes)
            DebugPanel::Log(Extensions::TextFormat::Format("Vibrate {0}", TypeName(type)), "Vibrator",
                            std::function<void()>([type] { iOSVibrate(type); }));
        return;
    }
    // Android and the Linux stand-in share the pulse logic; only the backend differs.
    for (const float length : testLengths)
        DebugPanel::Log(Extensions::TextFormat::Format("Vibrate {0} s.", length), "Vibrator",
                        std::function<void()>([length] { AndroidVibrate(length); }));
    // The iPhone branch has returned by now, so timed pulses are played only on the other
    // platforms.
    Coroutines::GlobalCoroutine::Run(AndroidVibratorLogic());
}

void Vibrator::AndroidVibrate(float seconds) {
    VibratorState& state = State();
    if (!state.active) return;
    // Whole microseconds: a float length such as 0.02 would otherwise fall a hair short of 20 ms.
    const auto requested = Engine::WallClock::Now() +
                           std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(seconds));
    // The later deadline wins: 0.1 s asked 0.2 s into a 0.5 s pulse ends at 0.3 s and changes
    // nothing.
    state.until = std::max(state.until, requested);
}

void Vibrator::Vibrate() {
    // iOSVibrate does not look at the switch itself, so it is checked here for both calls.
    if (!Active()) return;
    AndroidVibrate(0.1f);
    iOSVibrate(IOSVibrationType::Pop);
}

void Vibrator::VibrateWithPower(float) {
    AndroidVibrate(0.02f);
    iOSVibrate(IOSVibrationType::Pop);
}

void Vibrator::EngineVibrate() {
    if (!Active()) return;
    // Calling an empty std::function throws, so a missing backend call is tested for first.
    if (const auto& vibrate = State().backend.engineVibrate) vibrate();
}

void Vibrator::iOSVibrate(IOSVibrationType type) {
    // Elsewhere the request ends here, so the recorder gets no iOS call from it on Linux.
    if (Engine::Application::platform() != Engine::RuntimePlatform::IPhonePlayer) return;
    if (const auto& vibrate = State().backend.iOSVibrate) vibrate(type);
}

void Vibrator::AndroidVibrateCancel() {
    if (const auto& cancel = State().backend.cancel) cancel();
}

bool Vibrator::HasVibrator() {
    const auto& has = State().backend.hasVibrator;
    return has && has();
}

Enumerator Vibrator::AndroidVibratorLogic() {
    for (;;) {
        const VibratorState& state = State();
        if (state.active && state.until > Engine::WallClock::Now()) {
            // The deadline is copied because requests may extend it during the wait. If 0.5 s is
            // pending and 0.4 s more is asked at 0.3 s, the wait still ends at 0.5 s and a
            // following pass asks for the remaining 0.2 s or slightly less.
            const auto target = state.until;
            // The cast drops the fraction: 99.6 ms left becomes 99 ms, sent as 0.099 s.
            const std::int64_t milliseconds = WholeMilliseconds(target - Engine::WallClock::Now());
            if (const auto& vibrate = state.backend.androidVibrate) vibrate(static_cast<float>(milliseconds) / 1000.0f);
            while (Engine::WallClock::Now() < target) co_yield nullptr;
        }
        // Yielding on each pass hands control back to the caller; an idle loop would otherwise
        // never return.
        co_yield nullptr;
    }
}

// The recorded calls are kept; VibratorRecorder::Clear drops those.
void Vibrator::Reset() { State() = VibratorState{}; }

Vibrator::Backend VibratorRecorder::Backend() {
    Vibrator::Backend backend;
    backend.androidVibrate = [](float seconds) {
        Call call;
        // Rounding matters: 0.02f is slightly below 0.02, so plain truncation would record 19 ms
        // instead of 20.
        call.milliseconds = static_cast<std::int64_t>(std::llround(seconds * 1000.0));
        Record(call);
    };
    backend.iOSVibrate = [](Vibrator::IOSVibrationType type) {
        Call call;
        call.kind = Call::Kind::IOS;
        call.type = type;
        Record(call);
    };
    backend.cancel = [] {
        Call call;
        call.kind = Call::Kind::Cancel;
        Record(call);
    };
    backend.hasVibrator = [] { return true; };
    backend.engineVibrate = [] {
        Call call;
        call.kind = Call::Kind::Engine;
        Record(call);
    };
    return backend;
}

const std::vector<VibratorRecorder::Call>& VibratorRecorder::Calls() { return Recorded(); }

void VibratorRecorder::Clear() { Recorded().clear(); }

} // namespace Korvane
