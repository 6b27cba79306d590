/*
 * Flies an effect along a quadratic curve to a destination given by its caller, and reports
 * progress through the record's callbacks. Settings come from the body's TransitionEffectInfo,
 * random variation from the effect's own generator. Time is turned into a 0 to 1 progress value
 * that drives position, size and heading. Arrival then follows a fixed order: final placement, the
 * pending event, the hit sound and clip, and completion last.
 */
#include "game/render/providers/TransitionEffectLogicProvider.h"

#include "framework/core/spaces/SpaceTime.h"
#include "framework/core/values/KMath.h"
#include "framework/core/values/KRandomExtensions.h"
#include "framework/ui/animation/animator/ContentAnimator.h"
#include "framework/ui/audio/ContentSound.h"
#include "game/render/providers/EffectAngles.h"
#include "game/render/providers/EffectBodyParts.h"
#include "game/render/providers/EffectInfos.h"

#include <cmath>

namespace KMatchThree::Core {

using namespace Korvane::Effects;

namespace {

constexpr float passDrop = 3;

// Clamping holds the flight between its end points even when an easing overshoots the 0 to 1
// range.
Engine::Vector2 Lerp(Engine::Vector2 a, Engine::Vector2 b, float t) {
    return Engine::Vector2::Lerp(a, b, Korvane::KMath::Clamp01(t));
}

// The pass point pulls the curve without lying on it. From (2, 5) to (6, 5) with the pass at (2,
// 2), the halfway point is (3, 3.5).
Engine::Vector2 Bezier(Engine::Vector2 start, Engine::Vector2 pass, Engine::Vector2 end, float t) {
    return Lerp(Lerp(start, pass, t), Lerp(pass, end, t), t);
}

} // namespace

bool TransitionEffectLogicProvider::IsSuitable(const EffectBody& body) const {
    return EffectBodyParts::Own<TransitionEffectInfo>(body) != nullptr;
}

Korvane::Enumerator TransitionEffectLogicProvider::Logic(std::shared_ptr<Korvane::ContentManager::LiveContext>,
                                                         std::shared_ptr<const EffectCallbacks> callbacks,
                                                         std::shared_ptr<Effect> effect) const {
    const auto body = EffectBodyParts::BodyOf(effect);
    const auto info = body ? EffectBodyParts::Own<TransitionEffectInfo>(*body) : nullptr;
    if (!info) co_return;
    auto record = EffectCallbacksExtensions::First<Callback>(callbacks);
    if (!record) record = std::make_shared<Callback>();
    const Engine::AnimationCurve scale = info->scale;
    const auto easing = info->easing;
    const bool rotate = info->rotate;
    if (record->setupBody) record->setupBody(body);

    const Engine::Vector2 start = effect->position();
    const Engine::Vector2 pass{start.x, start.y - passDrop};
    const Engine::Vector2 destination = record->destinationPoint;
    auto& random = *effect->random();
    // Angle, length and speed are drawn in this order from one generator, so reordering the lines
    // gives each a different draw.
    const float angle = Korvane::Utilities::KRandomExtensionsForEngine::Range(random, info->offsetAngle);
    const float length = Korvane::Utilities::KRandomExtensionsForEngine::Range(random, info->offsetDistace);
    const float speed = Korvane::Utilities::KRandomExtensionsForEngine::Range(random, info->speed);
    const Engine::Vector2 offset = EffectAngles::Direction(angle) * length;
    const float pathLength = (destination - start).magnitude() + offset.magnitude();
    // Progress per second: a distance of 8 plus an offset length of 2 at speed 5 gives 0.5, a
    // flight of two seconds.
    const float rate = pathLength > 0 ? speed / pathLength : 0.0f;
    bool eventSent = false;
    const auto sendEvent = [&] {
        if (eventSent) return;
        eventSent = true;
        if (record->onEvent) record->onEvent();
    };

    // The negated comparison also catches a rate that is not a number. Such a rate, like zero or
    // infinity, skips the loop and goes straight to arrival.
    float t = !(rate > 0) || !std::isfinite(rate) ? 1.0f : 0.0f;
    while (t < 1) {
        const float eased = Korvane::Utilities::EasingFunctions::Evaluate(easing, t);
        const Engine::Vector2 previous = effect->position();
        const Engine::Vector2 next = Bezier(start, pass, destination, eased);
        effect->size(scale.Evaluate(eased));
        // Two equal positions have no direction between them, so the heading is left alone, as on
        // a first frame that is still at the start.
        if (rotate && next != previous) effect->direction(EffectAngles::Angle(next - previous));
        effect->position(next);
        // Tests the raw progress and not the eased one, so the choice of easing does not shift the
        // moment.
        if (t >= eventPoint) sendEvent();
        co_yield nullptr;
        const auto clock = effect->time();
        t += (clock ? clock->Delta : 0.0f) * rate;
    }
    // A long frame can take progress from 0.7 to 1.1 and leave the loop short of the target.
    // Placement, final size and event are therefore completed here; the event's flag prevents a
    // second call.
    effect->position(destination);
    effect->size(scale.Evaluate(1));
    sendEvent();
    if (const auto sound = EffectBodyParts::Own<Korvane::ContentSound>(*body)) sound->Play("Hit");
    if (const auto animator = EffectBodyParts::Own<Korvane::ContentAnimator>(*body)) {
        Korvane::Enumerator hit = animator->PlayAndWait("Hit");
        if (hit) co_yield hit;
    }
    if (record->onComplete) record->onComplete();
}

} // namespace KMatchThree::Core
