#pragma once

#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {

/// A range that each new particle draws a value from, evenly between its two ends.
struct ParticleRange {
    float min = 0;
    float max = 0;
    constexpr ParticleRange() = default;
    constexpr ParticleRange(float both) : min(both), max(both) {}
    constexpr ParticleRange(float min, float max) : min(min), max(max) {}
    constexpr bool operator==(const ParticleRange&) const = default;
};

/// A number of particles emitted at once when the system's clock passes a time.
struct ParticleBurst {
    /// Seconds after the start of each cycle.
    float time = 0;
    /// How many particles it emits.
    int count = 0;
    constexpr bool operator==(const ParticleBurst&) const = default;
};

/// One live particle, in the particle system's local space.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    /// Rotation in degrees, counter-clockwise.
    float rotation = 0;
    /// Degrees per second.
    float angularVelocity = 0;
    float startSize = 1;
    Color startColor = Color::white();
    /// The whole life in seconds.
    float startLifetime = 1;
    /// Seconds left to live.
    float remainingLifetime = 1;
};

/// Emits and moves particles: a steady rate and timed bursts over a cycle, each particle drawn from
/// lifetime, speed, size, rotation and colour ranges by a seeded generator (the same seed gives the
/// same particles on every run), moved by its velocity and gravity, coloured and sized over its life.
class ParticleSystem : public Behaviour {
public:
    /// The length of one cycle in seconds.
    float duration = 5;
    /// Whether a cycle starts again when it ends.
    bool loop = true;
    /// Whether the system starts playing when it is first enabled.
    bool playOnAwake = true;
    /// Particles per second while emitting.
    float rateOverTime = 10;
    /// Bursts of each cycle.
    std::vector<ParticleBurst> bursts;
    ParticleRange startLifetime{1};
    ParticleRange startSpeed{1};
    ParticleRange startSize{1};
    /// Degrees.
    ParticleRange startRotation{0};
    /// Degrees per second.
    ParticleRange angularVelocity{0};
    Color startColor = Color::white();
    /// The colour multiplied in over each particle's life (time 0 at birth, 1 at death); none keeps
    /// the start colour.
    std::optional<Gradient> colorOverLifetime;
    /// The size factor at birth and at death, interpolated linearly between.
    float startSizeFactor = 1;
    float endSizeFactor = 1;
    /// Acceleration in units per second squared.
    Vector2 gravity;
    /// Particles start within this radius of the object.
    float shapeRadius = 0;
    /// Central direction of emission in degrees (0: right, 90: up) and the spread of the directions
    /// around it (360: every direction).
    float shapeAngle = 90;
    float shapeArc = 360;
    /// At most this many particles live at once; further ones are not emitted.
    int maxParticles = 1000;
    /// The generator's seed, used again on every start from stopped.
    std::uint32_t randomSeed = 1;
    /// Follows the unscaled clock instead of the scaled one.
    bool useUnscaledTime = false;

    /// Starts (or resumes) emitting; from stopped, the cycle and the generator start over.
    void Play();
    /// Stops emitting; with clear the live particles go too, otherwise they live out their lives.
    void Stop(bool clear = false);
    /// Removes every live particle.
    void Clear();
    /// Emits particles at once, whether playing or not.
    void Emit(int count);
    /// Advances the system by a time in seconds as a frame would.
    void Simulate(float seconds);

    /// True while emitting.
    bool isEmitting() const { return emitting; }
    /// True while it is emitting or particles still live.
    bool IsAlive() const { return emitting || !live.empty(); }
    /// Number of live particles.
    int particleCount() const { return static_cast<int>(live.size()); }
    /// The live particles, oldest first.
    const std::vector<Particle>& particles() const { return live; }
    /// Seconds into the current cycle.
    float time() const { return cycleTime; }
    /// A particle's colour now: its start colour times the colour over lifetime.
    Color CurrentColor(const Particle& particle) const;
    /// A particle's size now: its start size times the size factor of its age.
    float CurrentSize(const Particle& particle) const;

    /// Reads "duration", "loop", "playOnAwake", "rate", "lifetime", "speed", "size", "rotation",
    /// "angularVelocity" (ranges "a;b" or one number), "color", "endColor" (fades the colour over
    /// life), "sizeFactors" ("start x end"), "gravity", "radius", "angle", "arc", "maxParticles",
    /// "seed", "unscaledTime" and "bursts" ("time:count,time:count").
    void SetFields(const FieldValues& fields) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    float NextUnit();
    float Draw(ParticleRange range);
    void Spawn(int count);
    void AgeParticles(float seconds);
    void EmitOver(float from, float to);

    std::vector<Particle> live;
    std::uint32_t generator = 1;
    float cycleTime = 0;
    float rateCarry = 0;
    bool emitting = false;
    bool playedOnce = false;
};

} // namespace Engine
