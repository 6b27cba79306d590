#pragma once

#include "game/render/effects/IEffectLogicProvider.h"

namespace Korvane::Effects {

/// Plays every particle system of the body.
class ParticlesEffectLogicProvider final : public Korvane::Effects::IEffectLogicProvider {
public:
    /// A particle system anywhere in the body's tree.
    bool IsSuitable(const Korvane::Effects::EffectBody& body) const override;
    /// Plays them with fresh seeds, waits while any lives, then clears them.
    Korvane::Enumerator Logic(std::shared_ptr<Korvane::ContentManager::LiveContext> context,
                              std::shared_ptr<const Korvane::Effects::EffectCallbacks> callbacks,
                              std::shared_ptr<Korvane::Effects::Effect> effect) const override;
};

} // namespace Korvane::Effects
