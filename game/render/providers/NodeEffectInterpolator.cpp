/*
 * Computes the positions of a flight, either straight at a changing speed or along a bow of fixed
 * duration. For each frame OnFrame comes first and GetNextPosition second; the curve also needs
 * its start set before the first position.
 */
#include "game/render/providers/NodeEffectInterpolator.h"

#include "engine/loop/Time.h"
#include "framework/core/extensions/ExtensionsEngine.h"
#include "framework/core/values/EngineMath.h"
#include "framework/core/values/KMath.h"

namespace KMatchThree::Core {

NodeEffectLinearInterpolator::NodeEffectLinearInterpolator(Korvane::Utilities::FloatRange speedRange,
                                                           float acceleration)
    : speedRange(speedRange), acceleration(acceleration), currentSpeed(speedRange.Min()) {}

void NodeEffectLinearInterpolator::OnFrame() {
    // With a range of 2 to 6, an acceleration of 4 and frames of 0.5 seconds, the speed goes 2, 4,
    // 6 and stays at 6.
    currentSpeed = speedRange.Clamp(currentSpeed + acceleration * Engine::Time::DeltaTime());
}

Engine::Vector2 NodeEffectLinearInterpolator::GetNextPosition(Engine::Vector2 current, Engine::Vector2 target) {
    return Korvane::EngineMath::MoveTowards(current, target, currentSpeed * Engine::Time::DeltaTime());
}

NodeEffectCurveInterpolator::NodeEffectCurveInterpolator(float duration, float offset, float angle)
    : duration(duration), offset(Korvane::Extensions::ExtensionsEngine::Rotate({offset, 0}, angle)) {}

void NodeEffectCurveInterpolator::OnFrame() {
    // A flight without duration has nothing to wait for.
    if (!(duration > 0)) {
        remaining = 0;
        return;
    }
    remaining = Korvane::KMath::Clamp01(remaining - Engine::Time::DeltaTime() / duration);
}

Engine::Vector2 NodeEffectCurveInterpolator::GetNextPosition(Engine::Vector2, Engine::Vector2 target) {
    const float tau = remaining;
    const Engine::Vector2 bowed = target + offset * tau;
    // Gives the start at 1 and exactly the target at 0, even if the target moves. Halfway from (0,
    // 0) to (10, 0) with offset (0, 2), bowed is (10, 1) and the point (5, 0.5), a quarter of the
    // offset aside.
    return bowed + (initialPosition - bowed) * Korvane::KMath::Clamp01(tau);
}

} // namespace KMatchThree::Core
