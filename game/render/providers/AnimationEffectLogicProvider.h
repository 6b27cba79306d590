#pragma once

#include "game/render/effects/IEffectLogicProvider.h"

namespace Korvane::Effects {

/// Plays the body's "Start" clip.
class AnimationEffectLogicProvider final : public Korvane::Effects::IEffectLogicProvider {
public:
    /// A content animator with a "Start" clip on the body's object.
    bool IsSuitable(const Korvane::Effects::EffectBody& body) const override;
    /// Plays "Start" and ends when it stops.
    Korvane::Enumerator Logic(std::shared_ptr<Korvane::ContentManager::LiveContext> context,
                              std::shared_ptr<const Korvane::Effects::EffectCallbacks> callbacks,
                              std::shared_ptr<Korvane::Effects::Effect> effect) const override;
};

} // namespace Korvane::Effects
