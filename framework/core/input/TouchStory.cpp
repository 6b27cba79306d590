/*
 * Answers timing and movement questions from a story's fields and the clock.
 */
#include "framework/core/input/TouchStory.h"

#include "engine/loop/Time.h"

#include <limits>

namespace Korvane::Controls {

float TouchStory::DeltaTime() const {
    // Infinity exceeds any finite limit, so an unfinished story never counts as quick.
    if (!beginTime || !endTime) return std::numeric_limits<float>::infinity();
    return *endTime - *beginTime;
}

bool TouchStory::IsBegan() const { return beginTime && *beginTime == Engine::Time::CurrentTime(); }

bool TouchStory::IsChanged() const { return deltaScreenPosition != Engine::Vector2::zero(); }

} // namespace Korvane::Controls
