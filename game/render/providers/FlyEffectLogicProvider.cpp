/*
 * Flies an effect to a target in two phases that share position, velocity, heading and size.
 * Homing turns in a circle while the target lies well off the heading and otherwise accelerates
 * straight at it, asking for the target again at intervals. Within the record's accuracy the
 * target is frozen and settling trades the remaining velocity for a direct pull onto it. Arrive
 * then reports completion and plays the hit; its enumerator is yielded only when there is a clip
 * to wait for.
 */
#include "game/render/providers/FlyEffectLogicProvider.h"

#include "framework/core/spaces/SpaceTime.h"
#include "framework/core/values/EngineMath.h"
#include "framework/core/values/KMath.h"
#include "framework/core/values/KRandom.h"
#include "framework/ui/animation/animator/ContentAnimator.h"
#include "framework/ui/audio/ContentSound.h"
#include "game/render/providers/EffectAngles.h"
#include "game/render/providers/EffectBodyParts.h"
#include "game/render/providers/EffectInfos.h"

#include <cmath>

namespace KMatchThree::Core {

using namespace Korvane::Effects;

namespace {

constexpr float reachedDistance = 1e-10f;
constexpr float turnThreshold = 45;
constexpr float startAngularSpeed = 180;
constexpr float angularAcceleration = 90;
constexpr float settleTurnSpeed = 700;
constexpr float sizeEasing = 4;

// A missing clock counts as a frame of zero length.
float Delta(const std::shared_ptr<Effect>& effect) {
    const auto clock = effect->time();
    return clock ? clock->Delta : 0.0f;
}

// The arrival's completion and sound, and the wait for its "Hit" clip (none without one).
Korvane::Enumerator Arrive(const std::shared_ptr<Effect>& effect, const FlyEffectLogicProvider::Callback& record) {
    // Completion comes before the body is looked up, so the caller hears of the arrival even when
    // no body is left to play the hit.
    if (record.onComplete) record.onComplete();
    const auto body = EffectBodyParts::BodyOf(effect);
    if (!body) return nullptr;
    if (const auto sound = EffectBodyParts::Own<Korvane::ContentSound>(*body)) sound->Play("Hit");
    const auto animator = EffectBodyParts::Own<Korvane::ContentAnimator>(*body);
    return animator ? animator->PlayAndWait("Hit") : nullptr;
}

} // namespace

bool FlyEffectLogicProvider::IsSuitable(const EffectBody& body) const {
    return EffectBodyParts::Own<FlyEffectInfo>(body) != nullptr;
}

Korvane::Enumerator FlyEffectLogicProvider::Logic(std::shared_ptr<Korvane::ContentManager::LiveContext>,
                                                  std::shared_ptr<const EffectCallbacks> callbacks,
                                                  std::shared_ptr<Effect> effect) const {
    const auto body = EffectBodyParts::BodyOf(effect);
    const auto info = body ? EffectBodyParts::Own<FlyEffectInfo>(*body) : nullptr;
    const auto record = EffectCallbacksExtensions::First<Callback>(callbacks);
    if (!info || !record) co_return;
    // Copies: the settings are the template's and must not change under a flight.
    const Korvane::Utilities::FloatRange speedRange = info->speed;
    const float acceleration = info->acceleration;
    const Engine::AnimationCurve scale = info->scale;
    const bool rotate = info->rotate;
    const auto random = effect->random();
    // Without pullTarget the target is the effect's own position, so the first distance is 0, both
    // loops are passed over and the effect arrives where it started.
    const auto pull = [&record, &effect] { return record->pullTarget ? record->pullTarget() : effect->position(); };

    if (record->setupBody) record->setupBody(body);
    float size = 0;
    float heading = random->Range(0.0f, 360.0f);
    float turn = static_cast<float>(random->Sign());
    float speed = speedRange.Min();
    Engine::Vector2 velocity = EffectAngles::Direction(heading) * speed;
    Engine::Vector2 target = pull();
    float angularSpeed = startAngularSpeed;
    float gate = targetInterval;

    // Without acceleration or top speed the flight could never reach its target.
    if (!(acceleration > 0) || !(speedRange.Max() > 0)) {
        effect->position(target);
        Korvane::Enumerator arrival = Arrive(effect, *record);
        if (arrival) co_yield arrival;
        co_return;
    }

    const auto easeSize = [&](float goal, float dt) {
        // Closes a share of the gap to the goal each frame: with dt 0.05 the share is 0.2, so
        // towards 1 the size goes 0, 0.2, 0.36. The curve turns this value into the size shown.
        size += (goal - size) * dt * sizeEasing;
        effect->size(scale.Evaluate(size));
    };
    while (Engine::Vector2::Distance(effect->position(), target) > record->accuracy) {
        const float dt = Delta(effect);
        gate -= dt;
        if (gate <= 0) {
            gate = targetInterval;
            target = pull();
        }
        const Engine::Vector2 toTarget = target - effect->position();
        float goal = 0;
        // More than 45 degrees off, the effect circles and slows down; otherwise it steers by its
        // velocity.
        if (Korvane::KMath::Abs(EffectAngles::DeltaAngle(heading, EffectAngles::Angle(toTarget))) > turnThreshold) {
            // This speed is not reset between turns, so a later turn starts as fast as the last
            // one ended and the circle tightens. From 180 with dt 0.1 it becomes 189, which turns
            // the heading by 18.9 degrees.
            angularSpeed += angularAcceleration * dt;
            heading += angularSpeed * dt * turn;
            speed = speedRange.Clamp(speed - acceleration * dt);
            velocity = EffectAngles::Direction(heading) * speed;
            goal = 1;
        } else {
            // Drawn again on each straight frame, so the way round is open for the next turn but
            // stays fixed while a turn lasts.
            turn = static_cast<float>(random->Sign());
            velocity =
                Korvane::EngineMath::MoveTowards(velocity, toTarget.normalized() * speedRange.Max(), acceleration * dt);
            // Heading and speed are read back from the velocity, so that a turn starting next
            // frame continues this motion without a jump.
            heading = EffectAngles::Angle(velocity);
            speed = velocity.magnitude();
        }
        easeSize(goal, dt);
        effect->position(effect->position() + velocity * dt);
        if (rotate) effect->direction(heading);
        co_yield nullptr;
    }

    // Kept fixed while the velocity brakes to zero; the difference between the two is what pulls
    // the effect in.
    const float settleSpeed = speed;
    // Without speed to settle with, the flight would stand still beside its target.
    if (!(settleSpeed > 0)) effect->position(target);
    while ((effect->position() - target).sqrMagnitude() >= reachedDistance) {
        const float dt = Delta(effect);
        velocity = Korvane::EngineMath::MoveTowards(velocity, {}, acceleration * dt);
        const Engine::Vector2 position = effect->position();
        // With a settle speed of 4, a velocity braked to 3 and dt 0.1, the effect drifts 0.3 and
        // is then pulled up to 0.1 towards the target. Once the velocity is 0 the whole 0.4 goes
        // into the pull, which cannot overshoot.
        const Engine::Vector2 next = Korvane::EngineMath::MoveTowards(position + velocity * dt, target,
                                                                      (settleSpeed - velocity.magnitude()) * dt);
        // A step of no length has no direction, so the heading is kept.
        if (next != position)
            heading = EffectAngles::MoveTowardsAngle(Korvane::KMath::Repeat(heading, 360.0f),
                                                     EffectAngles::Angle(next - position), settleTurnSpeed * dt);
        if (rotate) effect->direction(heading);
        effect->position(next);
        easeSize(0, dt);
        // Leaves without another yield, so the hit starts in the frame in which the target is
        // reached.
        if ((next - target).sqrMagnitude() < reachedDistance) break;
        co_yield nullptr;
    }
    Korvane::Enumerator arrival = Arrive(effect, *record);
    if (arrival) co_yield arrival;
}

} // namespace KMatchThree::Core
