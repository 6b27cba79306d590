/*
 * Runs a burst of particles moved by the physics engine, while this code handles launch, scale and
 * lifetime. Initialize builds the bodies from the templates, and Play starts the Playing
 * coroutine, which launches every live body through NewParticle and then updates them once a frame
 * until none is left. Bodies are kept and reused between bursts; liveParticles holds just those of
 * the current one. Clear empties that list, which also makes a running coroutine finish at its
 * next step.
 */
#include "game/render/bursts/PhysicParticles.h"

#include "engine/loop/Time.h"
#include "engine/physics/Physics2D.h"
#include "framework/core/routines/CoroutineCore.h"
#include "framework/core/spaces/SpaceTime.h"
#include "framework/core/values/KRandom.h"
#include "framework/core/values/KRandomExtensions.h"
#include "framework/ui/animation/physics/Collision2DEvent.h"
#include "game/render/effects/EffectCurve.h"

#include <algorithm>

namespace Korvane::Effects {

namespace {

float Draw(const Utilities::FloatRange& range) {
    return Utilities::KRandomExtensionsForEngine::Range(*Utilities::KRandom::display(), range);
}

std::shared_ptr<Engine::Collider2D> ColliderOf(const std::shared_ptr<Engine::Rigidbody2D>& body) {
    return Engine::IsAlive(body) ? body->GetComponent<Engine::Collider2D>() : nullptr;
}

} // namespace

bool PhysicParticlesParticle::IsAlive() const {
    return time <= lifetime && Engine::IsAlive(rigidbody) && rigidbody->gameObject()->activeSelf();
}

PhysicParticles::PhysicParticles() : BaseBehaviour(false), scaleOverLivetime(EffectCurve::Line(0, 1)) {}

void PhysicParticles::Initialize() {
    if (initialized) {
        // A repeated call first destroys the copies of the previous one, since Emit makes a new
        // set. The templates are spared because Emit needs them as its source.
        for (const auto& body : particles) {
            const bool isTemplate =
                std::any_of(particleInfos.begin(), particleInfos.end(), [&](const ParticleInfo& info) {
                    return Engine::IsAlive(body) && info.transform == body->transform();
                });
            if (Engine::IsAlive(body) && !isTemplate) Engine::GameObject::DestroyImmediate(body->gameObject());
        }
    }
    initialized = true;
    // Names are resolved here and not in SetFields because the child objects must exist; infos
    // that are already set take precedence.
    if (particleInfos.empty() && !namedInfos.empty()) particleInfos = BurstFields::Resolve(namedInfos, gameObject());
    particles.clear();
    for (const ParticleInfo& info : particleInfos)
        for (const auto& made : info.Emit())
            if (auto body = made->gameObject()->GetComponent<Engine::Rigidbody2D>())
                particles.push_back(std::move(body));
}

void PhysicParticles::Play(Coroutines::CoroutineCore& scheduler) {
    if (!initialized) Initialize();
    if (particles.empty()) return;
    scheduler.Run(Playing());
}

void PhysicParticles::Clear() {
    if (!initialized) Initialize();
    liveParticles.clear();
    for (const auto& body : particles)
        if (Engine::IsAlive(body)) body->gameObject()->SetActive(false);
}

void PhysicParticles::Callback(const ShardParticelsEffectLogicProvider::Callback& record) {
    // The impulse is replaced by each record, while collision handlers add up until Rollout clears
    // them.
    impulse = record.impulse;
    if (record.onParticleCollision) onParticleCollision.Add(record.onParticleCollision);
}

void PhysicParticles::Rollout() {
    Clear();
    onParticleCollision.Clear();
    DropSubscriptions();
}

float PhysicParticles::FrameDelta() const { return time ? time->Delta : Engine::Time::DeltaTime(); }

void PhysicParticles::DropSubscriptions() {
    // The event source is held weakly, so one that is already destroyed is skipped.
    for (const Subscription& subscription : subscriptions)
        if (const auto source = subscription.source.lock()) source->onEnter.Remove(subscription.token);
    subscriptions.clear();
}

// Visits each pair once: bodies 0, 1 and 2 give 0-1, 0-2 and 1-2.
void PhysicParticles::IgnorePairs(bool ignore) {
    for (std::size_t first = 0; first < particles.size(); ++first)
        for (std::size_t second = first + 1; second < particles.size(); ++second)
            Engine::Physics2D::IgnoreCollision(ColliderOf(particles[first]), ColliderOf(particles[second]), ignore);
}

std::shared_ptr<PhysicParticles::Particle>
PhysicParticles::NewParticle(const std::shared_ptr<Engine::Rigidbody2D>& body) {
    auto particle = std::make_shared<Particle>();
    particle->rigidbody = body;
    const auto object = body->gameObject();
    if (const auto events = object->GetComponent<Collision2DEvent>()) {
        // Weak pointers keep the stored handler from holding the particle or the burst alive; a
        // collision that arrives after either is gone is ignored.
        const std::weak_ptr<Particle> weak = particle;
        const std::weak_ptr<PhysicParticles> self = std::static_pointer_cast<PhysicParticles>(shared_from_this());
        const auto token = events->onEnter.Add([weak, self](const Engine::Collision2D& collision) {
            const auto owner = self.lock();
            const auto hit = weak.lock();
            if (owner && hit) owner->onParticleCollision.Invoke(collision, *hit);
        });
        subscriptions.push_back({events, token});
    }
    // Needed before UpdateParticle below, which takes an inactive object for a dead particle.
    object->SetActive(true);
    Engine::Vector2 velocity{Draw(initialSpeedX), Draw(initialSpeedY)};
    const Engine::Vector2 origin = transform()->position().xy();
    // The particle starts a little way along its own drawn direction: speed (3, 4) with an offset
    // of 10 starts it at (6, 8) from the origin. The impulse is added afterwards, so it changes
    // the flight but not the starting point.
    const Engine::Vector2 start = origin + velocity.normalized() * Draw(initialPositionOffset);
    body->transform()->SetPosition({start.x, start.y, 0});
    body->SetPosition(start);
    velocity += impulse;
    body->SetVelocity(velocity);
    body->SetRotation(Draw({0, 360}));
    body->SetAngularVelocity(Draw(rotation));
    particle->time = 0;
    particle->lifetime = Draw(lifetime);
    particle->scale = Draw(initialScale);
    // A zero step applies the starting scale at once, before the first frame passes.
    UpdateParticle(*particle, scaleOverLivetime, 0);
    return particle;
}

void PhysicParticles::UpdateParticle(Particle& particle, const Engine::AnimationCurve& curve, float dt) {
    particle.time += dt;
    if (!Engine::IsAlive(particle.rigidbody)) return;
    const auto object = particle.rigidbody->gameObject();
    // An object switched off from outside counts as dead and is not switched on again.
    const bool alive = particle.time <= particle.lifetime && object->activeSelf();
    object->SetActive(alive);
    if (!alive) return;
    // The curve is read by the share of life used: 0.5 of a lifetime of 2 reads it at 0.25. A
    // lifetime of 0 reads the end of the curve and avoids a division by zero.
    const float size = particle.scale * curve.Evaluate(particle.lifetime > 0 ? particle.time / particle.lifetime : 1);
    particle.rigidbody->transform()->SetLocalScale({size, size, size});
}

Enumerator PhysicParticles::Playing() {
    // Set before the bodies are switched on, so particles that start on top of each other do not
    // push one another apart.
    IgnorePairs(true);
    float ignoreTimer = ignoreTime;
    // Removes the handlers of the last burst, which would otherwise stay attached to the reused
    // bodies beside the new ones.
    DropSubscriptions();
    liveParticles.clear();
    for (const auto& body : particles)
        if (Engine::IsAlive(body)) liveParticles.push_back(NewParticle(body));
    while (!liveParticles.empty()) {
        co_yield nullptr;
        const float dt = FrameDelta();
        if (ignoreTimer > 0) {
            ignoreTimer -= dt;
            if (ignoreTimer <= 0) IgnorePairs(false);
        }
        for (const auto& particle : liveParticles) UpdateParticle(*particle, scaleOverLivetime, dt);
        // Dead particles are removed after the update loop, not inside it, so the list does not
        // change while it is walked.
        std::erase_if(liveParticles, [](const auto& particle) { return !particle->IsAlive(); });
    }
    // A burst can end before the timer does, say after 0.3 of an ignore time of 0.5; collisions
    // between the bodies are then restored here.
    if (ignoreTimer > 0) IgnorePairs(false);
}

// Each current value is passed as its own fallback, so a key absent from the template leaves the
// setting as it was.
void PhysicParticles::SetFields(const Engine::FieldValues& fields) {
    if (const std::string* text = fields.Find("particles")) namedInfos = BurstFields::Infos(*text);
    lifetime = BurstFields::Range(fields, "lifetime", lifetime);
    initialPositionOffset = BurstFields::Range(fields, "initialPositionOffset", initialPositionOffset);
    initialSpeedX = BurstFields::Range(fields, "initialSpeedX", initialSpeedX);
    initialSpeedY = BurstFields::Range(fields, "initialSpeedY", initialSpeedY);
    rotation = BurstFields::Range(fields, "rotation", rotation);
    initialScale = BurstFields::Range(fields, "initialScale", initialScale);
    scaleOverLivetime = EffectCurve::Parse(fields.Text("scaleOverLivetime"), scaleOverLivetime);
}

} // namespace Korvane::Effects
