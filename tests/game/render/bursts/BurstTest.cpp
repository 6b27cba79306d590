/*
 * Plays particle bursts from templates registered in code, steps frames by hand and reads the
 * particle objects back through the component on the effect's body. Set-up is layered: the shared
 * fixture, then one frame, then for the physics tests a simulation mode and a template with three
 * physical particles. Expected values are either worked out by hand from the frame length or
 * replayed from a copy of the display generator, so the length of a frame and the order of random
 * draws are both part of what is checked.
 */
#include "game/render/bursts/PhysicParticles.h"
#include "game/render/bursts/ShardParticles.h"

#include "tests/game/render/EffectFixture.h"

#include "engine/physics/Physics2D.h"
#include "framework/core/values/KRandom.h"
#include "framework/core/values/KRandomExtensions.h"

namespace {

using namespace RenderTest;
using Korvane::Effects::PhysicParticles;
using Korvane::Effects::ShardParticelsEffectLogicProvider;
using Korvane::Effects::ShardParticles;
using Korvane::Utilities::KRandom;

constexpr float step = 0.05f;

// The physical form adds the rigid body, collider and collision event that the physics burst works
// with. Gravity is scaled to 0 so that it does not alter the drawn velocities.
Engine::TemplateObject Particle(std::string name, bool physical) {
    Engine::TemplateObject child;
    child.name = std::move(name);
    if (physical) {
        child.components.push_back({"Engine.Rigidbody2D", {{"gravityScale", "0"}}});
        child.components.push_back({"Engine.CircleCollider2D", {{"radius", "0.2"}}});
        child.components.push_back({"Korvane.Collision2DEvent", {}});
    }
    return child;
}

class BurstTest : public EffectFixture {
protected:
    void SetUp() override {
        EffectFixture::SetUp();
        // One frame runs before any effect exists, so a burst that steps inside its own emission
        // already finds 0.05 s of frame time.
        Frame(step);
    }
};

TEST_F(BurstTest, ParticleCountsMakeTheTemplateAndItsCopies) {
    // A count includes the template child itself: "A:3" gives the child A and two copies, while
    // "B:0" leaves B out of the list although the template has that child.
    RegisterBodies({EffectTemplate("Shards", {{"Korvane.Effects.ShardParticles", {{"particles", "A:3,B:0"}}}},
                                   {Particle("A", false), Particle("B", false)}),
                    EffectTemplate("NoShards", {{"Korvane.Effects.ShardParticles", {{"particles", "B:0"}}}},
                                   {Particle("B", false)})});
    const auto effect = Effect::Emit(field, "Shards", {0, 0});
    const auto shards = effect->body->gameObject()->GetComponent<ShardParticles>();
    ASSERT_EQ(shards->particleObjects().size(), 3u);
    EXPECT_EQ(shards->particleObjects()[0], effect->body->transform()->GetChild(0));
    for (const auto& particle : shards->particleObjects()) EXPECT_EQ(particle->gameObject()->name(), "A");

    // Without particle objects there is no burst to wait for.
    const auto empty = Effect::Emit(field, "NoShards", {0, 0});
    EXPECT_FALSE(empty->IsAlive());
    // The effect has already ended, so its body is looked up in the reserve under its prefab
    // instead of through the effect. The size is asserted before element 0 is read.
    const auto parked =
        Korvane::Reserve::AllByReference(Korvane::ContentManager::AssetManager::GetPrefab<EffectBody>("NoShards"));
    ASSERT_EQ(parked.size(), 1u);
    EXPECT_FALSE(parked[0]->gameObject()->GetComponent<ShardParticles>()->IsPlaying());
}

TEST_F(BurstTest, DefaultShardsFallGrowAndVanishAfterASecond) {
    // Zero speeds and zero rotation leave gravity as the only thing that moves the shard, which
    // makes its fall a plain sum.
    RegisterBodies(
        {EffectTemplate("Shards",
                        {{"Korvane.Effects.ShardParticles",
                          {{"particles", "A:1"}, {"initialSpeedX", "0"}, {"initialSpeedY", "0"}, {"rotation", "0"}}}},
                        {Particle("A", false)})});
    const auto effect = Effect::Emit(field, "Shards", {0, 0});
    const auto shards = effect->body->gameObject()->GetComponent<ShardParticles>();
    const auto shard = shards->particleObjects().at(0);
    // The burst takes its first step inside the play: one frame's time has passed.
    EXPECT_NEAR(shard->localScale().x, 0.05f, 1e-6f);
    // Nine frames and the step taken inside the emission make ten steps, 0.5 s in all. The steps
    // sum to 55, and 0.0025 * 55 = 0.1375. The scale grows with the age, so it reads 0.5 here.
    for (int frame = 0; frame < 9; ++frame) Frame(step);
    // After 0.5 s under gravity (0, -1), stepped by 0.05 s: y = -0.05 * 0.05 * (1 + 2 + ... + 10).
    EXPECT_NEAR(shard->localPosition().y, -0.1375f, 1e-5f);
    EXPECT_NEAR(shard->localScale().x, 0.5f, 1e-4f);
    EXPECT_TRUE(shard->gameObject()->activeSelf());
    // Eleven more frames bring the total to 21 steps, or 1.05 s. The extra step past one second
    // keeps the check clear of float rounding in twenty sums of 0.05.
    for (int frame = 0; frame < 11; ++frame) Frame(step);
    EXPECT_FALSE(shards->IsPlaying());
    EXPECT_FALSE(shard->gameObject()->activeSelf());
    EXPECT_FALSE(effect->IsAlive());
}

class PhysicBurstTest : public BurstTest {
protected:
    void SetUp() override {
        BurstTest::SetUp();
        Engine::Physics2D::SetSimulationMode(Engine::SimulationMode2D::Update);
        // Lifetimes between 2 and 3 s matter to the tests below: the particles outlast the 12
        // short frames of the collision test, and 70 frames of 0.05 s outlast the particles.
        RegisterBodies(
            {EffectTemplate("Physic",
                            {{"Korvane.Effects.PhysicParticles",
                              {{"particles", "P:3"}, {"lifetime", "(2;3)"}, {"initialPositionOffset", "(0.1;0.3)"}}}},
                            {Particle("P", true)})});
    }
};

TEST_F(PhysicBurstTest, ParticlesPassThroughEachOtherForTheFirstThreeTenths) {
    const auto effect = Effect::Emit(field, "Physic", {0, 0});
    const auto burst = effect->body->gameObject()->GetComponent<PhysicParticles>();
    const auto& bodies = burst->particleBodies();
    ASSERT_EQ(bodies.size(), 3u);
    // Bodies 0 and 2 are not neighbours in the list, so the check also covers pairs beyond
    // adjacent ones.
    const auto collider = [&](std::size_t index) { return bodies[index]->GetComponent<Engine::Collider2D>(); };
    // Frames of 1/32 s add up exactly: the pairs collide again in the tenth frame, the first at 0.3 s or later.
    std::vector<bool> ignored;
    for (int frame = 0; frame < 12; ++frame) {
        // The state is read before the frame runs, so entry n tells what holds after n frames.
        // Entry 9 is read at 9/32 = 0.28125 s and is still true; entry 10 is read at 10/32 =
        // 0.3125 s and is false.
        ignored.push_back(Engine::Physics2D::GetIgnoreCollision(collider(0), collider(2)));
        Frame(1.0f / 32);
    }
    EXPECT_EQ(ignored, (std::vector<bool>{true, true, true, true, true, true, true, true, true, true, false, false}));
}

// Particles are only seen: they draw from the display stream, after the effect's own generator, and
// leave the main one, which rules draw from, alone.
TEST_F(PhysicBurstTest, ParticlesDrawFromTheDisplayGeneratorInAFixedOrder) {
    // This is a copy of the generator's state, so replaying draws on it leaves the shared display
    // stream untouched.
    const KRandom before = *KRandom::display();
    const std::int64_t main = KRandom::main()->last();
    const auto effect = Effect::Emit(field, "Physic", {1, 1});
    const auto burst = effect->body->gameObject()->GetComponent<PhysicParticles>();
    KRandom expected = before;
    // Skips the one draw that the effect's own generator takes from the display stream before the
    // particles take theirs.
    expected.Next();
    using Korvane::Utilities::KRandomExtensionsForEngine;
    // Each particle takes its seven values in this order before the next particle takes any. They
    // are separate statements because C++ does not fix the order in which function arguments are
    // evaluated; swapping two of them breaks the replay.
    for (const auto& particle : burst->live()) {
        const float speedX = KRandomExtensionsForEngine::Range(expected, burst->initialSpeedX);
        const float speedY = KRandomExtensionsForEngine::Range(expected, burst->initialSpeedY);
        const float offset = KRandomExtensionsForEngine::Range(expected, burst->initialPositionOffset);
        const float turn = KRandomExtensionsForEngine::Range(expected, Korvane::Utilities::FloatRange(0, 360));
        const float spin = KRandomExtensionsForEngine::Range(expected, burst->rotation);
        const float life = KRandomExtensionsForEngine::Range(expected, burst->lifetime);
        const float size = KRandomExtensionsForEngine::Range(expected, burst->initialScale);
        // The offset is a distance along the direction of flight, measured from the emission
        // point. With speed (3, 4) and offset 0.2 the unit vector is (0.6, 0.8), so the start is
        // (1.12, 1.16).
        const Engine::Vector2 start = Engine::Vector2{1, 1} + Engine::Vector2{speedX, speedY}.normalized() * offset;
        EXPECT_NEAR(particle->rigidbody->position().x, start.x, 1e-4f);
        EXPECT_NEAR(particle->rigidbody->position().y, start.y, 1e-4f);
        EXPECT_NEAR(particle->rigidbody->velocity().x, speedX, 1e-4f);
        EXPECT_NEAR(particle->rigidbody->velocity().y, speedY, 1e-4f);
        EXPECT_NEAR(particle->rigidbody->rotation(), turn, 1e-2f);
        EXPECT_NEAR(particle->rigidbody->angularVelocity(), spin, 1e-2f);
        EXPECT_FLOAT_EQ(particle->lifetime, life);
        EXPECT_FLOAT_EQ(particle->scale, size);
    }
    // Shows that the loop above really compared three particles and did not pass over an empty
    // list.
    EXPECT_EQ(burst->live().size(), 3u);
    // Equal last values mean that the burst drew nothing beyond the replayed sequence; one
    // additional draw would set the two generators apart.
    EXPECT_EQ(KRandom::display()->last(), expected.last());
    EXPECT_EQ(KRandom::main()->last(), main);
}

TEST_F(PhysicBurstTest, APooledBodyForgetsTheCollisionHandlersOfItsLastEffect) {
    auto record = std::make_shared<ShardParticelsEffectLogicProvider::Callback>();
    record->onParticleCollision = [](const Engine::Collision2D&, const Korvane::Effects::PhysicParticlesParticle&) {};
    std::shared_ptr<PhysicParticles> burst;
    // The first round creates the body and the two later rounds must get the same component back,
    // which is what could carry old handlers along.
    for (int round = 0; round < 3; ++round) {
        const auto effect = Effect::Emit(field, "Physic", {0, 0}, Records(record));
        const auto current = effect->body->gameObject()->GetComponent<PhysicParticles>();
        if (burst) {
            EXPECT_EQ(current, burst) << "the body comes from the pool";
        }
        burst = current;
        // Handlers left over from an earlier round would make this 2 in the second round.
        EXPECT_EQ(burst->onParticleCollision.Count(), 1u) << round;
        // Up to 3.5 s pass here, more than the longest lifetime of 3 s. The next round relies on
        // the effect having ended, since only then is its body back in the pool.
        for (int frame = 0; frame < 70 && effect->IsAlive(); ++frame) Frame(step);
        ASSERT_FALSE(effect->IsAlive());
        EXPECT_EQ(burst->onParticleCollision.Count(), 0u);
    }
}

TEST_F(PhysicBurstTest, AParticleSwitchedOffByOtherCodeIsDead) {
    const auto effect = Effect::Emit(field, "Physic", {0, 0});
    const auto burst = effect->body->gameObject()->GetComponent<PhysicParticles>();
    burst->particleBodies()[1]->gameObject()->SetActive(false);
    // The burst notices the inactive object when it next steps, so a frame has to pass before the
    // live list shrinks from three to two.
    Frame(step);
    EXPECT_EQ(burst->live().size(), 2u);
}

} // namespace
