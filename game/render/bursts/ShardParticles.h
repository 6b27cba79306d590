#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "framework/core/behaviours/BaseBehaviour.h"
#include "framework/core/routines/Enumerator.h"
#include "framework/core/values/FloatRange.h"
#include "game/render/bursts/BurstFields.h"
#include "game/render/bursts/IShardParticles.h"
#include "game/render/bursts/ParticleInfo.h"

#include <memory>
#include <vector>

namespace Korvane::Effects {

/// A burst of shards that it moves itself: a ballistic flight under gravity, a spin about an axis and
/// a size over each shard's life.
class ShardParticles : public BaseBehaviour, public IShardParticles {
public:
    /// One live shard.
    struct Particle {
        std::shared_ptr<Engine::Transform> transform;
        float lifetime = 1;
        float time = 0;
        Engine::Vector2 position;
        /// Degrees about the spin axis.
        float rotation = 0;
        Engine::Vector2 speed;
        float rotationSpeed = 0;
        float scale = 1;
        Engine::Vector3 asix{0, 0, 1};
        /// Alive while its time has not passed its lifetime.
        bool IsAlive() const { return time <= lifetime; }
    };

    ShardParticles();

    std::vector<ParticleInfo> particleInfos;
    Utilities::FloatRange lifetime{1};
    Utilities::FloatRange initialScale{1};
    Engine::AnimationCurve scaleOverLivetime;
    Utilities::FloatRange initialRotation{0};
    /// Degrees per second.
    Utilities::FloatRange rotation{-360, 360};
    bool randomRotationAsix = false;
    Utilities::FloatRange initialSpeedX{-1, 1};
    Utilities::FloatRange initialSpeedY{-1, 1};
    Engine::Vector2 gravity{0, -1};

    void Play(Coroutines::CoroutineCore& scheduler) override;
    bool IsPlaying() const override { return !liveParticles.empty(); }
    void Clear() override;
    /// Takes the record's impulse.
    void Callback(const ShardParticelsEffectLogicProvider::Callback& record) override { impulse = record.impulse; }
    void SetSpaceTime(std::shared_ptr<Spaces::SpaceTime> value) override { time = std::move(value); }
    /// The live shards.
    const std::vector<Particle>& live() const { return liveParticles; }
    /// The particle objects made so far.
    const std::vector<std::shared_ptr<Engine::Transform>>& particleObjects() const { return particles; }

    /// Reads "particles" ("Child:count,Child:count", children by name), "lifetime", "initialScale",
    /// "initialRotation", "rotation", "initialSpeedX", "initialSpeedY" ("(a;b)" or one number),
    /// "scaleOverLivetime" ("t:v,t:v"), "randomRotationAsix" and "gravity".
    void SetFields(const Engine::FieldValues& fields) override;

private:
    void Initialize();
    Particle NewParticle(const std::shared_ptr<Engine::Transform>& transform);
    void UpdateParticle(Particle& particle, float dt) const;
    Enumerator Playing();
    float FrameDelta() const;

    std::vector<BurstFields::NamedInfo> namedInfos;
    std::vector<std::shared_ptr<Engine::Transform>> particles;
    bool initialized = false;
    Engine::Vector2 impulse;
    std::vector<Particle> liveParticles;
    std::shared_ptr<Spaces::SpaceTime> time;
};

} // namespace Korvane::Effects
