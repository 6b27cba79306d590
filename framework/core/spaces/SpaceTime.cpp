/*
 * Keeps a scalable game clock: Update, run at each step of the Updating routine, moves the
 * AbsoluteTime that Wait routines poll.
 */
#include "framework/core/spaces/SpaceTime.h"

#include "engine/loop/Time.h"

#include <algorithm>

namespace Korvane::Spaces {

void SpaceTime::Scale(float value) {
    if (value == scale) return;
    scale = value;
    onScaleChanged.Invoke(value);
}

void SpaceTime::Update() {
    // With MaxDelta 0.05, a 0.2 s frame at scale 2 advances AbsoluteTime by 0.1.
    const float step = std::min(Engine::Time::DeltaTime(), MaxDelta);
    Delta = step * scale;
    RealDelta = step;
    AbsoluteTime += Delta;
}

Enumerator SpaceTime::Updating() {
    while (true) {
        Update();
        co_yield nullptr;
    }
}

Enumerator SpaceTime::Wait(float duration) {
    const float trigger = AbsoluteTime + duration;
    while (trigger > AbsoluteTime) co_yield nullptr;
}

} // namespace Korvane::Spaces
