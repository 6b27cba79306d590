/*
 * Moves a burst of shards by its own arithmetic and writes each result to the shard's transform.
 * The first Play or Clear makes the particle objects, and later bursts use the same ones again.
 * Play hands the Playing coroutine to the scheduler, which fills the live list through NewParticle
 * and then passes each shard to UpdateParticle once a frame until the list is empty. That list is
 * the shared state: IsPlaying reads it, and Clear empties it to end a running burst. Settings and
 * the impulse are read when shards are drawn, so they must be in place before then.
 */
#include "game/render/bursts/ShardParticles.h"

#include "engine/loop/Time.h"
#include "engine/math/Quaternion.h"
#include "framework/core/routines/CoroutineCore.h"
#include "framework/core/spaces/SpaceTime.h"
#include "framework/core/values/KRandom.h"
#include "framework/core/values/KRandomExtensions.h"
#include "game/render/bursts/BurstFields.h"
#include "game/render/effects/EffectCurve.h"

#include <algorithm>

namespace Korvane::Effects {

namespace {

// Draws come from one shared stream, so the order of the calls decides which setting gets which
// number.
float Draw(const Utilities::FloatRange& range) {
    return Utilities::KRandomExtensionsForEngine::Range(*Utilities::KRandom::display(), range);
}

bool IsParticleTemplate(const std::vector<ParticleInfo>& infos, const std::shared_ptr<Engine::Transform>& transform) {
    return std::any_of(infos.begin(), infos.end(),
                       [&](const ParticleInfo& info) { return info.transform == transform; });
}

} // namespace

ShardParticles::ShardParticles() : BaseBehaviour(false), scaleOverLivetime(EffectCurve::Line(0, 1)) {}

void ShardParticles::Initialize() {
    if (initialized) {
        for (const auto& particle : particles)
            if (Engine::IsAlive(particle) && !IsParticleTemplate(particleInfos, particle))
                Engine::GameObject::DestroyImmediate(particle->gameObject());
    }
    initialized = true;
    // Infos set directly in code win over the named ones, which are looked up under this object
    // only when no infos are present.
    if (particleInfos.empty() && !namedInfos.empty()) particleInfos = BurstFields::Resolve(namedInfos, gameObject());
    particles.clear();
    for (const ParticleInfo& info : particleInfos)
        for (auto& made : info.Emit()) particles.push_back(std::move(made));
}

void ShardParticles::Play(Coroutines::CoroutineCore& scheduler) {
    if (!initialized) Initialize();
    if (particles.empty()) return;
    scheduler.Run(Playing());
}

// Initializing first means that objects never played are hidden too. The objects are kept for the
// next burst, and a suspended Playing finds the list empty and finishes.
void ShardParticles::Clear() {
    if (!initialized) Initialize();
    liveParticles.clear();
    for (const auto& particle : particles)
        if (Engine::IsAlive(particle)) particle->gameObject()->SetActive(false);
}

float ShardParticles::FrameDelta() const { return time ? time->Delta : Engine::Time::DeltaTime(); }

ShardParticles::Particle ShardParticles::NewParticle(const std::shared_ptr<Engine::Transform>& transform) {
    Particle particle;
    particle.transform = transform;
    particle.lifetime = Draw(lifetime);
    particle.rotation = Draw(initialRotation);
    if (randomRotationAsix) {
        // Separate declarators are evaluated left to right, so the three draws keep a fixed order;
        // as call arguments their order would be unspecified.
        const float x = Draw({0, 360}), y = Draw({0, 360}), z = Draw({0, 360});
        particle.asix = Engine::Quaternion::Euler(x, y, z) * particle.asix;
    }
    const float speedX = Draw(initialSpeedX);
    const float speedY = Draw(initialSpeedY);
    particle.speed = Engine::Vector2{speedX, speedY} + impulse;
    particle.rotationSpeed = Draw(rotation);
    particle.scale = Draw(initialScale);
    // A step of zero time shows the shard and applies its starting pose and size without ageing
    // it.
    UpdateParticle(particle, 0);
    return particle;
}

// Time advances even when the transform is gone, so such a shard still expires and leaves the live
// list. The step that passes the lifetime hides the object and moves nothing.
void ShardParticles::UpdateParticle(Particle& particle, float dt) const {
    particle.time += dt;
    const bool alive = particle.IsAlive();
    if (!Engine::IsAlive(particle.transform)) return;
    particle.transform->gameObject()->SetActive(alive);
    if (!alive) return;
    // Speed changes before position and the new speed is used: with speed 1, gravity -1 and dt
    // 0.5, speed becomes 0.5 and the shard moves 0.25.
    particle.speed += gravity * dt;
    particle.position += particle.speed * dt;
    particle.rotation += particle.rotationSpeed * dt;
    particle.transform->SetLocalPosition({particle.position.x, particle.position.y, 0});
    particle.transform->SetLocalRotation(Engine::Quaternion::AngleAxis(particle.rotation, particle.asix));
    // At time 0.5 of lifetime 2 the curve is read at 0.25. A zero lifetime reads the curve's end
    // instead of dividing by zero.
    const float size =
        particle.scale * scaleOverLivetime.Evaluate(particle.lifetime > 0 ? particle.time / particle.lifetime : 1);
    particle.transform->SetLocalScale({size, size, size});
}

Enumerator ShardParticles::Playing() {
    liveParticles.clear();
    for (const auto& particle : particles) liveParticles.push_back(NewParticle(particle));
    while (!liveParticles.empty()) {
        const float dt = FrameDelta();
        for (Particle& particle : liveParticles) UpdateParticle(particle, dt);
        // UpdateParticle has already hidden the expired shards, so only their records are dropped
        // here.
        std::erase_if(liveParticles, [](const Particle& particle) { return !particle.IsAlive(); });
        co_yield nullptr;
    }
}

void ShardParticles::SetFields(const Engine::FieldValues& fields) {
    // Only the names are stored here; Initialize resolves them, so a change after the first Play
    // or Clear makes no new objects.
    if (const std::string* text = fields.Find("particles")) namedInfos = BurstFields::Infos(*text);
    lifetime = BurstFields::Range(fields, "lifetime", lifetime);
    initialScale = BurstFields::Range(fields, "initialScale", initialScale);
    initialRotation = BurstFields::Range(fields, "initialRotation", initialRotation);
    rotation = BurstFields::Range(fields, "rotation", rotation);
    initialSpeedX = BurstFields::Range(fields, "initialSpeedX", initialSpeedX);
    initialSpeedY = BurstFields::Range(fields, "initialSpeedY", initialSpeedY);
    scaleOverLivetime = EffectCurve::Parse(fields.Text("scaleOverLivetime"), scaleOverLivetime);
    randomRotationAsix = fields.Bool("randomRotationAsix", randomRotationAsix);
    gravity = fields.Vector2Value("gravity", gravity);
}

} // namespace Korvane::Effects
