#pragma once

#include "game/render/effects/IEffectLogicProvider.h"

namespace Korvane::Effects {

/// Plays the body's "Start" sound.
class SoundEffectLogicProvider final : public Korvane::Effects::IEffectLogicProvider {
public:
    /// A content sound on the body's object.
    bool IsSuitable(const Korvane::Effects::EffectBody& body) const override;
    /// Plays the sound mapped to "Start" and ends at once.
    Korvane::Enumerator Logic(std::shared_ptr<Korvane::ContentManager::LiveContext> context,
                              std::shared_ptr<const Korvane::Effects::EffectCallbacks> callbacks,
                              std::shared_ptr<Korvane::Effects::Effect> effect) const override;
};

} // namespace Korvane::Effects
