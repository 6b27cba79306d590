/*
 * Suits bodies whose own object carries an animator with the start clip, and runs that clip as the
 * effect's whole logic.
 */
#include "game/render/providers/AnimationEffectLogicProvider.h"

#include "framework/ui/animation/animator/ContentAnimator.h"
#include "game/render/providers/EffectBodyParts.h"

namespace Korvane::Effects {

namespace {
constexpr const char* startClip = "Start";
} // namespace

bool AnimationEffectLogicProvider::IsSuitable(const EffectBody& body) const {
    const auto animator = EffectBodyParts::Own<ContentAnimator>(body);
    return animator && animator->HasClip(startClip);
}

Enumerator AnimationEffectLogicProvider::Logic(std::shared_ptr<ContentManager::LiveContext>,
                                               std::shared_ptr<const EffectCallbacks>,
                                               std::shared_ptr<Effect> effect) const {
    // The body and animator are looked up again here, and the logic ends at once when either is
    // gone.
    const auto body = EffectBodyParts::BodyOf(effect);
    const auto animator = body ? EffectBodyParts::Own<ContentAnimator>(*body) : nullptr;
    if (!animator) co_return;
    Enumerator playing = animator->PlayAndWait(startClip);
    // Yielding the inner enumerator makes the effect last as long as the clip; an empty one is
    // skipped.
    if (playing) co_yield playing;
}

} // namespace Korvane::Effects
