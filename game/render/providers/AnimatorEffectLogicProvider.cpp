/*
 * Plays one clip out of the list stored on the effect body, with the index taken from the first
 * matching callback record. The settings component alone makes a body suitable; the animator is
 * looked for only when the logic runs.
 */
#include "game/render/providers/AnimatorEffectLogicProvider.h"

#include "framework/ui/animation/animator/ContentAnimator.h"
#include "game/render/providers/EffectBodyParts.h"
#include "game/render/providers/EffectInfos.h"

namespace KMatchThree::Core {

using namespace Korvane::Effects;

bool AnimatorEffectLogicProvider::IsSuitable(const EffectBody& body) const {
    return EffectBodyParts::Own<AnimatorEffectInfo>(body) != nullptr;
}

Korvane::Enumerator AnimatorEffectLogicProvider::Logic(std::shared_ptr<Korvane::ContentManager::LiveContext>,
                                                       std::shared_ptr<const EffectCallbacks> callbacks,
                                                       std::shared_ptr<Effect> effect) const {
    const auto body = EffectBodyParts::BodyOf(effect);
    if (!body) co_return;
    const auto info = EffectBodyParts::Own<AnimatorEffectInfo>(*body);
    const auto animator = EffectBodyParts::Own<Korvane::ContentAnimator>(*body);
    const auto record = EffectCallbacksExtensions::First<Callback>(callbacks);
    const std::int32_t index = record ? record->clipIndex : 0;
    // The index is checked for being negative before the cast to an unsigned size below. With
    // three clips, 0 to 2 play and 3 ends the effect, as does an empty list.
    if (!info || !animator || index < 0 || index >= static_cast<std::int32_t>(info->aniClips.size())) co_return;
    Korvane::Enumerator playing = animator->PlayAndWait(info->aniClips[static_cast<std::size_t>(index)]);
    if (playing) co_yield playing;
}

} // namespace KMatchThree::Core
