/*
 * Triggers the "Start" sound of a body and finishes without yielding, so the effect never waits
 * for the sound to end.
 */
#include "game/render/providers/SoundEffectLogicProvider.h"

#include "framework/ui/audio/ContentSound.h"
#include "game/render/providers/EffectBodyParts.h"

namespace Korvane::Effects {

bool SoundEffectLogicProvider::IsSuitable(const EffectBody& body) const {
    return EffectBodyParts::Own<ContentSound>(body) != nullptr;
}

Enumerator SoundEffectLogicProvider::Logic(std::shared_ptr<ContentManager::LiveContext>,
                                           std::shared_ptr<const EffectCallbacks>,
                                           std::shared_ptr<Effect> effect) const {
    const auto body = EffectBodyParts::BodyOf(effect);
    // A missing body and a missing sound both give null here, and the routine then ends quietly.
    if (const auto sound = body ? EffectBodyParts::Own<ContentSound>(*body) : nullptr) sound->Play("Start");
    co_return;
}

} // namespace Korvane::Effects
