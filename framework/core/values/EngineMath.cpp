/*
 * Steps a point towards a target without passing it, either by a fixed maximum step or by a budget
 * that the caller carries from one waypoint to the next.
 */
#include "framework/core/values/EngineMath.h"

#include "framework/core/extensions/EngineUtils.h"
#include "framework/core/extensions/ExtensionsEngine.h"

#include <cmath>

namespace Korvane {

using Extensions::ExtensionsEngine;
using Utilities::EngineUtils;

Engine::Vector2 EngineMath::Abs(Engine::Vector2 vector) { return {std::fabs(vector.x), std::fabs(vector.y)}; }

Engine::Vector2 EngineMath::MoveTowards(Engine::Vector2 current, Engine::Vector2 target, float maxStep) {
    const Engine::Vector2 offset = target - current;
    if (EngineUtils::MagnitudeIsGreaterThan(offset, maxStep))
        return current + ExtensionsEngine::WithMagnitude(offset, maxStep);
    return target;
}

Engine::Vector2 EngineMath::MoveByPath(Engine::Vector2 current, Engine::Vector2 waypoint, float& lengthReserve) {
    const Engine::Vector2 offset = waypoint - current;
    const float length = ExtensionsEngine::FastMagnitude(offset);
    if (length > lengthReserve) {
        const Engine::Vector2 result = current + ExtensionsEngine::FastNormalized(offset) * lengthReserve;
        lengthReserve = 0;
        return result;
    }
    // What is left stays with the caller for the next waypoint: a budget of 5 and a length of 3
    // leave 2, and a following length of 4 then spends those 2 and stops halfway.
    lengthReserve -= length;
    return waypoint;
}

} // namespace Korvane
