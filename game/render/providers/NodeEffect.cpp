/*
 * Moves an effect to a target and then lets its trails fade. Logic repeats Step once a frame: Step
 * asks the provider for the target, advances the interpolator and computes the next position,
 * which Logic then writes to the effect. Reaching the target or losing it ends the flight, and
 * both lead to the completion and the "Destroying" clip and sound. InterpolatorOf and Step keep no
 * state of their own, so other effects can use them for a moving point.
 */
#include "game/render/providers/NodeEffect.h"

#include "engine/trails/TrailRenderer.h"
#include "framework/core/spaces/SpaceTime.h"
#include "framework/ui/animation/animator/ContentAnimator.h"
#include "framework/ui/audio/ContentSound.h"
#include "game/render/providers/EffectBodyParts.h"
#include "game/render/providers/EffectTags.h"
#include "game/render/providers/EffectTargetProvider.h"
#include "game/render/providers/NodeEffectInterpolator.h"

#include <algorithm>

namespace Korvane::Effects {

using KMatchThree::Core::EffectTargetProvider;
using KMatchThree::Core::NodeEffectInterpolator;

namespace {
// Compared with a squared length, so it stands for a distance of 0.00001.
constexpr float reachedDistance = 1e-10f;
constexpr float defaultSpeed = 5;
} // namespace

bool NodeEffect::IsSuitable(const EffectBody& body) const {
    return EffectBodyParts::Own<NodeEffectTag>(body) != nullptr;
}

std::shared_ptr<NodeEffectInterpolator>
NodeEffect::InterpolatorOf(const std::shared_ptr<const EffectCallbacks>& callbacks) {
    if (auto given = EffectCallbacksExtensions::First<NodeEffectInterpolator>(callbacks)) return given;
    // Made anew for each call because an interpolator carries the state of one flight. At 5 units
    // a second, a frame of 0.02 seconds moves 0.1.
    return std::make_shared<KMatchThree::Core::NodeEffectLinearInterpolator>(Utilities::FloatRange(defaultSpeed), 0.0f);
}

bool NodeEffect::Step(EffectTargetProvider& provider, NodeEffectInterpolator& interpolator, Engine::Vector2& position,
                      bool& reached) {
    // Without a target, position and reached are left untouched.
    if (!provider.HasTarget()) return false;
    const Engine::Vector2 target = provider.GetPosition();
    // Must come before GetNextPosition, which uses the speed or time that this advances.
    interpolator.OnFrame();
    position = interpolator.GetNextPosition(position, target);
    reached = (position - target).sqrMagnitude() < reachedDistance;
    // Runs before the caller has applied the new position, so the action still finds the effect
    // where it was a frame ago.
    if (reached && provider.onReachTarget) provider.onReachTarget();
    return true;
}

Enumerator NodeEffect::Logic(std::shared_ptr<ContentManager::LiveContext>,
                             std::shared_ptr<const EffectCallbacks> callbacks, std::shared_ptr<Effect> effect) const {
    const auto provider = EffectCallbacksExtensions::First<EffectTargetProvider>(callbacks);
    if (EffectCallbacksExtensions::IsEmpty(callbacks) || !provider || !effect) co_return;
    const auto completion = EffectCallbacksExtensions::First<CompleteCallback>(callbacks);
    const auto interpolator = InterpolatorOf(callbacks);
    interpolator->SetInitialPosition(effect->position());
    for (;;) {
        // Read afresh each frame, so a move made from outside between frames is taken into account
        // by an interpolator that uses the current position.
        Engine::Vector2 position = effect->position();
        bool reached = false;
        const bool flying = Step(*provider, *interpolator, position, reached);
        if (!flying) break;
        // Written before the reached check, so the last step onto the target is shown too.
        effect->position(position);
        if (reached) break;
        co_yield nullptr;
    }
    if (completion && completion->onComplete) completion->onComplete();
    const auto body = EffectBodyParts::BodyOf(effect);
    if (!body) co_return;
    if (const auto animator = EffectBodyParts::Own<ContentAnimator>(*body)) animator->Play("Destroying");
    if (const auto sound = EffectBodyParts::Own<ContentSound>(*body)) sound->Play("Destroying");
    // The wait is as long as the slowest trail needs: with trails of 0.3 and 0.5 seconds it is
    // 0.5. The clip and the sound are not waited for.
    float longest = 0;
    for (const auto& trail : EffectBodyParts::AllBelow<Engine::TrailRenderer>(*body))
        longest = std::max(longest, trail->time);
    const auto clock = effect->time();
    if (longest > 0 && clock) {
        Enumerator fading = clock->Wait(longest);
        co_yield fading;
    }
}

} // namespace Korvane::Effects
