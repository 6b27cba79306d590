/*
 * Helpers for turning a heading step by step, with wrapping handled in the difference between two
 * angles.
 */
#include "game/render/providers/EffectAngles.h"

#include "framework/core/extensions/ExtensionsEngine.h"
#include "framework/core/values/KMath.h"

#include <cmath>

namespace Korvane::Effects {

float EffectAngles::DeltaAngle(float current, float target) {
    // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it wraps to 340 and becomes
    // -20.
    float delta = KMath::Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float EffectAngles::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    // The sum isn't wrapped: 350 towards 10 by 15 gives 365.
    return current + (delta > 0 ? maxDelta : -maxDelta);
}

Engine::Vector2 EffectAngles::Direction(float degrees) { return {KMath::CosDeg(degrees), KMath::SinDeg(degrees)}; }

float EffectAngles::Angle(Engine::Vector2 vector) { return Extensions::ExtensionsEngine::Angle(vector, true); }

} // namespace Korvane::Effects
