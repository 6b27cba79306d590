/*
 * Draws a line whose near end stays on the effect while its far end flies to a target. The motion
 * comes from NodeEffect: InterpolatorOf picks how the end moves and Step advances it once a frame.
 * When the target is reached or lost, the completion runs, a hold may keep the line, and the
 * "Destroying" sound and clip end it.
 */
#include "game/render/providers/FeedLineEffect.h"

#include "framework/ui/animation/animator/ContentAnimator.h"
#include "framework/ui/audio/ContentSound.h"
#include "framework/ui/shapes/KLine2D.h"
#include "game/render/providers/EffectBodyParts.h"
#include "game/render/providers/EffectTags.h"
#include "game/render/providers/EffectTargetProvider.h"
#include "game/render/providers/NodeEffect.h"
#include "game/render/providers/NodeEffectInterpolator.h"

namespace Korvane::Effects {

bool FeedLineEffect::IsSuitable(const EffectBody& body) const {
    return EffectBodyParts::Own<FeedLineEffectTag>(body) != nullptr;
}

Enumerator FeedLineEffect::Logic(std::shared_ptr<ContentManager::LiveContext>,
                                 std::shared_ptr<const EffectCallbacks> callbacks,
                                 std::shared_ptr<Effect> effect) const {
    const auto provider = EffectCallbacksExtensions::First<KMatchThree::Core::EffectTargetProvider>(callbacks);
    const auto body = EffectBodyParts::BodyOf(effect);
    const auto line = body ? EffectBodyParts::Below<Shapes::KLine2D>(*body) : nullptr;
    if (EffectCallbacksExtensions::IsEmpty(callbacks) || !provider || !line) co_return;
    const auto completion = EffectCallbacksExtensions::First<CompleteCallback>(callbacks);
    const auto interpolator = NodeEffect::InterpolatorOf(callbacks);
    const Engine::Vector2 origin = effect->position();
    interpolator->SetInitialPosition(origin);
    // The moving end is carried from frame to frame here, since Step changes it in place and the
    // effect itself does not move.
    Engine::Vector2 end = origin;
    line->SetPoints({{0, 0}, {0, 0}});
    for (;;) {
        bool reached = false;
        if (!NodeEffect::Step(*provider, *interpolator, end, reached)) break;
        const Engine::Vector2 from = effect->position();
        // The points are relative to the effect, whose position is read again each frame: with the
        // effect at (1, 0) and the end at (4, 4), point 1 becomes (3, 4) and the tiling 5.
        line->tileY = Engine::Vector2::Distance(from, end);
        line->ChangePoint(1, end - from);
        if (reached) break;
        co_yield nullptr;
    }
    if (completion && completion->onComplete) completion->onComplete();
    if (const auto holder = EffectCallbacksExtensions::First<Callback>(callbacks))
        while (holder->hold) co_yield nullptr;
    if (const auto sound = EffectBodyParts::Own<ContentSound>(*body)) sound->Play("Destroying");
    if (const auto animator = EffectBodyParts::Own<ContentAnimator>(*body)) {
        Enumerator destroying = animator->PlayAndWait("Destroying");
        if (destroying) co_yield destroying;
    }
}

} // namespace Korvane::Effects
