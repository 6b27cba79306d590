#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "framework/core/assets/IReserved.h"
#include "framework/core/behaviours/BaseBehaviour.h"
#include "framework/core/events/Event.h"
#include "framework/core/routines/Enumerator.h"
#include "framework/core/values/FloatRange.h"
#include "game/render/bursts/BurstFields.h"
#include "game/render/bursts/IShardParticles.h"
#include "game/render/bursts/ParticleInfo.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Korvane {
class Collision2DEvent;
} // namespace Korvane

namespace Korvane::Effects {

/// One live particle of a physical burst.
class PhysicParticlesParticle {
public:
    std::shared_ptr<Engine::Rigidbody2D> rigidbody;
    float lifetime = 1;
    float time = 0;
    float scale = 1;
    /// Alive while its time has not passed its lifetime and its object is active.
    bool IsAlive() const;
};

/// A burst of objects with 2D rigid bodies thrown into the engine's physics; they pass through each
/// other for the first 0.3 s so they spread before they pile up.
class PhysicParticles : public BaseBehaviour, public IShardParticles, public IReserved {
public:
    using Particle = PhysicParticlesParticle;

    /// How long the particles of a burst pass through each other.
    static constexpr float ignoreTime = 0.3f;

    PhysicParticles();

    std::vector<ParticleInfo> particleInfos;
    Utilities::FloatRange lifetime{1};
    Utilities::FloatRange initialPositionOffset{0};
    Utilities::FloatRange initialSpeedX{-1, 1};
    Utilities::FloatRange initialSpeedY{-1, 1};
    /// Angular velocity in degrees per second.
    Utilities::FloatRange rotation{-360, 360};
    Utilities::FloatRange initialScale{1};
    Engine::AnimationCurve scaleOverLivetime;
    /// Called with each collision of a particle's object and the particle.
    Event<const Engine::Collision2D&, const Particle&> onParticleCollision;

    void Play(Coroutines::CoroutineCore& scheduler) override;
    bool IsPlaying() const override { return !liveParticles.empty(); }
    void Clear() override;
    /// Takes the record's impulse and adds its collision handler.
    void Callback(const ShardParticelsEffectLogicProvider::Callback& record) override;
    void SetSpaceTime(std::shared_ptr<Spaces::SpaceTime> value) override { time = std::move(value); }
    /// Back in the pool: no live particle, and the handlers of the last effect are dropped, so a reused
    /// body does not call them again.
    void Rollout() override;
    /// The live particles.
    const std::vector<std::shared_ptr<Particle>>& live() const { return liveParticles; }
    /// The rigid bodies of the particle objects made so far.
    const std::vector<std::shared_ptr<Engine::Rigidbody2D>>& particleBodies() const { return particles; }

    /// Reads "particles" ("Child:count,..."), "lifetime", "initialPositionOffset", "initialSpeedX",
    /// "initialSpeedY", "rotation", "initialScale" ("(a;b)" or one number) and "scaleOverLivetime".
    void SetFields(const Engine::FieldValues& fields) override;

private:
    struct Subscription {
        std::weak_ptr<Collision2DEvent> source;
        std::uint64_t token = 0;
    };
    void Initialize();
    std::shared_ptr<Particle> NewParticle(const std::shared_ptr<Engine::Rigidbody2D>& body);
    static void UpdateParticle(Particle& particle, const Engine::AnimationCurve& curve, float dt);
    void IgnorePairs(bool ignore);
    void DropSubscriptions();
    Enumerator Playing();
    float FrameDelta() const;

    std::vector<BurstFields::NamedInfo> namedInfos;
    std::vector<std::shared_ptr<Engine::Rigidbody2D>> particles;
    bool initialized = false;
    Engine::Vector2 impulse;
    std::vector<std::shared_ptr<Particle>> liveParticles;
    std::shared_ptr<Spaces::SpaceTime> time;
    std::vector<Subscription> subscriptions;
};

} // namespace Korvane::Effects
