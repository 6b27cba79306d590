/*
 * Checks emission, ageing, motion, seeding, field parsing and drawing of a particle system by the
 * state it ends in. The tests set the fields, start the system with Play, Emit or activation, then
 * move it on with Simulate. Choosing the step lengths by hand is what makes the expected counts
 * exact; only the play-on-awake test runs on the frame clock.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/loop/Time.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"

#include "tests/engine/SceneFixture.h"

namespace {

using namespace Engine;

class ParticleSystemTest : public SceneFixture {
protected:
    // The object stays inactive until the fields are set, so that activation acts on the chosen
    // playOnAwake and not on its default. The zero rate leaves only the particles a test asks for.
    static std::shared_ptr<ParticleSystem> MakeSystem(bool playOnAwake = false) {
        const auto object = GameObject::Create("Particles");
        object->SetActive(false);
        const auto system = object->AddComponent<ParticleSystem>();
        system->playOnAwake = playOnAwake;
        system->rateOverTime = 0;
        object->SetActive(true);
        return system;
    }
};

TEST_F(ParticleSystemTest, RateAndBurstsEmitOverTheCycleAndParticlesDieAtTheEndOfTheirLives) {
    const auto system = MakeSystem();
    system->duration = 1;
    system->rateOverTime = 10;
    system->startLifetime = 0.55f;
    system->bursts = {{0, 5}, {0.5f, 3}};
    system->Play();
    // (step length, live particles after it): the burst at 0 and one particle per 0.1 s (the rest
    // carried over), the burst at 0.5 s, then the first step's particles dying after 0.55 s.
    const std::vector<std::pair<float, int>> steps = {
        {0.25f, 5 + 2}, {0.25f, 7 + 3}, {0.25f, 10 + 3 + 2}, {0.25f, 15 + 3 - 7}};
    // The rate gives 2.5 particles a step: 2 with 0.5 left over, then 3, 2 and 3. The burst at 0.5
    // s falls in the third step, not in the second that ends there. Particles do not age in the
    // step that emits them, so the first 7 are 0.5 s old after the third step and 0.75 s after the
    // fourth, leaving 11.
    for (const auto& [seconds, alive] : steps) {
        system->Simulate(seconds);
        EXPECT_EQ(system->particleCount(), alive) << system->time();
    }
    system->Stop();
    EXPECT_FALSE(system->isEmitting());
    EXPECT_TRUE(system->IsAlive());
    system->Simulate(1);
    EXPECT_FALSE(system->IsAlive());
}

TEST_F(ParticleSystemTest, OneCycleWithoutLoopStopsEmittingAndALoopStartsItsBurstsAgain) {
    for (const bool loop : {false, true}) {
        const auto system = MakeSystem();
        system->duration = 1;
        system->loop = loop;
        system->startLifetime = 10;
        system->bursts = {{0, 4}};
        system->Play();
        // 25 steps of 0.1 s cover 2.5 cycles, so a loop fires at 0, 1 and 2 s for 3 * 4 = 12
        // particles. The 10 s lifetime keeps them all countable.
        for (int frame = 0; frame < 25; ++frame) system->Simulate(0.1f);
        EXPECT_EQ(system->particleCount(), loop ? 12 : 4);
        EXPECT_EQ(system->isEmitting(), loop);
    }
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameParticlesAndMaxParticlesCaps) {
    const auto make = [](std::uint32_t seed) {
        const auto system = MakeSystem();
        system->randomSeed = seed;
        system->startSpeed = {1, 5};
        system->startSize = {0.5f, 2};
        system->maxParticles = 20;
        system->Play();
        system->Emit(50);
        system->Simulate(0.5f);
        return system;
    };
    const auto first = make(7), again = make(7), other = make(8);
    ASSERT_EQ(first->particleCount(), 20);
    for (int index = 0; index < 20; ++index) {
        const Particle& a = first->particles()[static_cast<std::size_t>(index)];
        const Particle& b = again->particles()[static_cast<std::size_t>(index)];
        EXPECT_EQ(a.position, b.position);
        EXPECT_EQ(a.startSize, b.startSize);
        EXPECT_GE(a.velocity.magnitude(), 1 - 1e-4f);
        EXPECT_LE(a.velocity.magnitude(), 5 + 1e-4f);
    }
    EXPECT_NE(first->particles()[0].position, other->particles()[0].position);
    // Playing again from stopped draws the same particles again.
    first->Stop(true);
    EXPECT_EQ(first->particleCount(), 0);
    first->Play();
    // One particle is enough, because the draws of the first do not depend on how many follow it.
    first->Emit(1);
    const auto fresh = make(7);
    first->Simulate(0.5f);
    EXPECT_EQ(first->particles()[0].velocity, fresh->particles()[0].velocity);
}

TEST_F(ParticleSystemTest, GravityMovesAndLifetimeColoursAndSizes) {
    const auto system = MakeSystem();
    system->startSpeed = 0;
    system->startLifetime = 2;
    system->startSize = 2;
    system->startSizeFactor = 1;
    system->endSizeFactor = 0;
    system->gravity = {0, -10};
    Gradient fade;
    fade.SetKeys({{Color::white(), 0}, {Color::red(), 1}}, {{1, 0}, {0, 1}});
    system->colorOverLifetime = fade;
    system->Emit(1);
    // Velocity changes before position: one second at -10 gives a speed of -10, and that new speed
    // moves the particle by -10, not by the exact -5. Half of the 2 s life has passed, so the size
    // is 2 * 0.5 = 1, and green and alpha are halfway from 1 to 0.
    system->Simulate(1);
    const Particle& particle = system->particles()[0];
    EXPECT_FLOAT_EQ(particle.velocity.y, -10);
    EXPECT_FLOAT_EQ(particle.position.y, -10);
    EXPECT_FLOAT_EQ(system->CurrentSize(particle), 1);
    const Color color = system->CurrentColor(particle);
    EXPECT_FLOAT_EQ(color.r, 1);
    EXPECT_FLOAT_EQ(color.g, 0.5f);
    EXPECT_FLOAT_EQ(color.a, 0.5f);
}

TEST_F(ParticleSystemTest, PlaysOnAwakeWithTheFrameClockAndReadsTemplateFields) {
    const auto object = GameObject::Create("Particles");
    object->SetActive(false);
    const auto system = object->AddComponent<ParticleSystem>();
    system->SetFields({{"rate", "60"}, {"lifetime", "1;2"}, {"bursts", "0:3,0.5:2"}, {"seed", "9"}, {"loop", "0"}});
    EXPECT_EQ(system->startLifetime, (ParticleRange{1, 2}));
    ASSERT_EQ(system->bursts.size(), 2u);
    EXPECT_EQ(system->bursts[1], (ParticleBurst{0.5f, 2}));
    EXPECT_EQ(system->randomSeed, 9u);
    object->SetActive(true);
    EXPECT_TRUE(system->isEmitting());
    // The burst gives 3 and the rate of 60 gives 1, which holds only while a frame lasts at least
    // 1/60 s and less than 2/60 s.
    Frame();
    EXPECT_EQ(system->particleCount(), 3 + 1);
}

TEST_F(ParticleSystemTest, TheRendererDrawsEachParticleAsAQuad) {
    const auto target = std::make_shared<RenderTexture>(20, 20);
    const auto camera = GameObject::Create("Camera");
    camera->transform()->SetPosition({0, 0, -10});
    const auto view = camera->AddComponent<Camera>();
    view->SetOrthographicSize(5);
    view->SetBackgroundColor(Color::black());
    view->SetTargetTexture(target);
    const auto system = MakeSystem();
    system->gameObject()->AddComponent<ParticleSystemRenderer>();
    system->startSpeed = 0;
    system->startSize = 4;
    system->startColor = Color::green();
    system->Emit(1);
    // With the orthographic size as half the view height, 10 units fill 20 pixels, so the quad
    // spans 8 pixels around the centre.
    view->Render();
    EXPECT_EQ(target->GetPixel(10, 10), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(target->GetPixel(1, 1), (Color32{0, 0, 0, 255}));
}

} // namespace
