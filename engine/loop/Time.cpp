/*
 * Keeps one shared set of clocks and turns each frame's real length into scaled time and a number
 * of fixed steps. BeginFrame goes first, since it advances the scaled time that BeginFixedStep
 * then catches up with. A BeginFixedStep that returns true needs an EndFixedStep, because until
 * then DeltaTime and CurrentTime answer from the fixed clock.
 */
#include "engine/loop/Time.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float defaultFixedDeltaTime = 0.02f;
constexpr float defaultMaximumDeltaTime = 1.0f / 3.0f;

struct Clocks {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    // Totals are doubles so that small deltas still add up late in a long run; the getters narrow
    // them to float.
    double time = 0;
    double unscaledTime = 0;
    double fixedTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = defaultFixedDeltaTime;
    float maximumDeltaTime = defaultMaximumDeltaTime;
    std::int64_t frameCount = 0;
    bool inFixedTimeStep = false;
};

Clocks& State() {
    static Clocks clocks;
    return clocks;
}

} // namespace

float Time::DeltaTime() {
    const Clocks& clocks = State();
    return clocks.inFixedTimeStep ? clocks.fixedDeltaTime : clocks.deltaTime;
}
float Time::UnscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::CurrentTime() {
    const Clocks& clocks = State();
    return static_cast<float>(clocks.inFixedTimeStep ? clocks.fixedTime : clocks.time);
}
float Time::UnscaledTime() { return static_cast<float>(State().unscaledTime); }
float Time::FixedTime() { return static_cast<float>(State().fixedTime); }
float Time::TimeScale() { return State().timeScale; }
void Time::SetTimeScale(float scale) { State().timeScale = std::max(scale, 0.0f); }
float Time::FixedDeltaTime() { return State().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) {
    if (seconds > 0) State().fixedDeltaTime = seconds;
}
float Time::MaximumDeltaTime() { return State().maximumDeltaTime; }
void Time::SetMaximumDeltaTime(float seconds) {
    if (seconds > 0) State().maximumDeltaTime = seconds;
}
std::int64_t Time::FrameCount() { return State().frameCount; }
bool Time::InFixedTimeStep() { return State().inFixedTimeStep; }
void Time::Reset() { State() = Clocks{}; }

void Time::BeginFrame(float unscaledDelta) {
    Clocks& clocks = State();
    const float unscaled = std::max(unscaledDelta, 0.0f);
    clocks.unscaledDeltaTime = unscaled;
    clocks.unscaledTime += unscaled;
    // The clamp comes before the scale: with the defaults, a 1 s frame at scale 2 gives 1/3 * 2,
    // about 0.67 s, while unscaledTime grows by the full 1 s.
    clocks.deltaTime = std::min(unscaled, clocks.maximumDeltaTime) * clocks.timeScale;
    clocks.time += clocks.deltaTime;
    ++clocks.frameCount;
}

bool Time::BeginFixedStep() {
    Clocks& clocks = State();
    // Only whole steps run and the rest carries over: 0.05 s at a 0.02 step gives two steps and
    // leaves 0.01 for the next frame.
    if (clocks.timeScale <= 0 || clocks.fixedTime + clocks.fixedDeltaTime > clocks.time) return false;
    clocks.fixedTime += clocks.fixedDeltaTime;
    clocks.inFixedTimeStep = true;
    return true;
}

void Time::EndFixedStep() { State().inFixedTimeStep = false; }

} // namespace Engine
