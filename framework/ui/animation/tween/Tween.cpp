/*
 * Moves a value towards a target step by step and passes every new value to a callback. The GoTo
 * methods set the target and call Start, which keeps at most one Process routine running on the
 * global core. A running routine reads the target again at each step, so a change of direction
 * needs no restart. The value -1 marks a tween that has not been set.
 */
#include "framework/ui/animation/tween/Tween.h"

#include "engine/loop/Time.h"
#include "framework/core/routines/GlobalCoroutine.h"

#include <algorithm>
#include <utility>

namespace Korvane::Animations {

Tween::Tween(std::function<void(float)> updateAction, float unitsPerSecond)
    : update(std::move(updateAction)), speed(unitsPerSecond) {}

void Tween::GoToEnd() {
    if (targetTime == 1) return;
    targetTime = 1;
    if (currentTime == -1) currentTime = 0;
    Start();
}

void Tween::GoToStart() {
    if (targetTime == 0) return;
    targetTime = 0;
    if (currentTime == -1) currentTime = 1;
    Start();
}

void Tween::GoTo(float target) {
    if (targetTime == target) return;
    targetTime = target;
    if (currentTime == -1) currentTime = 1 - target;
    Start();
}

void Tween::SetTime(float time) {
    time = std::clamp(time, 0.0f, 1.0f);
    currentTime = targetTime = time;
    if (update) update(time);
}

void Tween::Break() {
    currentTime = -1;
    if (process) Coroutines::GlobalCoroutine::Stop(Enumerator(process));
    process.reset();
}

void Tween::Start() {
    if (process && !process->IsComplete()) return;
    process.reset();
    process = Coroutines::GlobalCoroutine::Run(Process());
}

Enumerator Tween::Process() {
    for (;;) {
        if (currentTime == targetTime) {
            process.reset();
            co_return;
        }
        // A speed that cannot move the value would leave whatever waits on the tween waiting for ever.
        if (!(speed > 0)) {
            currentTime = targetTime;
        } else {
            // At speed 2 and a frame of 0.1 s the step is 0.2: from 0.9 towards 1, min cuts 1.1 to
            // exactly 1. Without that cut the equality test above could be missed and the value
            // would swing around the target.
            const float step = Engine::Time::DeltaTime() * speed;
            currentTime = currentTime < targetTime ? std::min(currentTime + step, targetTime)
                                                   : std::max(currentTime - step, targetTime);
        }
        if (update) update(currentTime);
        co_yield nullptr;
    }
}

} // namespace Korvane::Animations
