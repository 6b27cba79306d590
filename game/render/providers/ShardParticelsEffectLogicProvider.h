#pragma once

#include "engine/math/Vector.h"
#include "engine/physics/Collider2D.h"
#include "game/render/effects/IEffectLogicProvider.h"

#include <functional>

namespace Korvane::Effects {

class PhysicParticlesParticle;

/// Plays the body's particle burst (shards or physical particles).
class ShardParticelsEffectLogicProvider final : public IEffectLogicProvider {
public:
    /// The push of a burst and what to do when one of its physical particles hits something.
    class Callback final : public IEffectCallback {
    public:
        /// Added to every particle's start speed.
        Engine::Vector2 impulse;
        /// Called with the collision and the particle; may be empty.
        std::function<void(const Engine::Collision2D&, const PhysicParticlesParticle&)> onParticleCollision;
    };

    /// A burst component on the body's object.
    bool IsSuitable(const EffectBody& body) const override;
    /// Hands every record of this type to the burst, plays it on the space's routine core, waits
    /// while it plays, then clears it.
    Enumerator Logic(std::shared_ptr<ContentManager::LiveContext> context,
                     std::shared_ptr<const EffectCallbacks> callbacks, std::shared_ptr<Effect> effect) const override;
};

} // namespace Korvane::Effects
