/*
 * Runs an emitter on a cycle clock. Update passes the frame time to Simulate, which first ages the
 * live particles and then walks the clock forward in windows that EmitOver turns into particle
 * counts for Spawn. The clock, the fractional emission carry and the random generator persist
 * between steps, so the same seed, settings and step lengths replay the same particles. Colour and
 * size over life are not stored; CurrentColor and CurrentSize derive them from the remaining
 * lifetime on request.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/loop/Time.h"
#include "engine/scene/FieldValues.h"

#include <cmath>

namespace Engine {
namespace {

constexpr float degreesToRadians = 3.14159265358979f / 180.0f;
// A long frame over a very short cycle is cut off here instead of spinning through every cycle.
constexpr int maximumCyclesPerStep = 1000;

// "2;5" gives 2 to 5 and "3" gives 3 to 3. If either half fails to parse, the whole fallback is
// kept, never a mix of old and new ends.
ParticleRange ReadRange(const FieldValues& fields, std::string_view key, ParticleRange fallback) {
    const std::string* text = fields.Find(key);
    if (!text) return fallback;
    const std::size_t split = text->find(';');
    if (split == std::string::npos) {
        const auto both = FieldValues::ParseFloat(*text);
        return both ? ParticleRange(*both) : fallback;
    }
    const auto min = FieldValues::ParseFloat(std::string_view(*text).substr(0, split));
    const auto max = FieldValues::ParseFloat(std::string_view(*text).substr(split + 1));
    return min && max ? ParticleRange(*min, *max) : fallback;
}

// "0:10,1.5:20" gives 10 particles at 0 s and 20 at 1.5 s. An item without a colon, or with a part
// that does not parse, is dropped while the others stay.
std::vector<ParticleBurst> ReadBursts(const std::string& text) {
    std::vector<ParticleBurst> bursts;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        const std::string_view item = std::string_view(text).substr(start, end - start);
        const std::size_t colon = item.find(':');
        if (colon != std::string_view::npos) {
            const auto time = FieldValues::ParseFloat(item.substr(0, colon));
            const auto count = FieldValues::ParseInt(item.substr(colon + 1));
            if (time && count) bursts.push_back({*time, *count});
        }
        start = end + 1;
    }
    return bursts;
}

} // namespace

void ParticleSystem::Play() {
    if (emitting) return;
    // A finished one-shot leaves the clock at duration, so playing it again has to rewind here.
    if (cycleTime >= duration || !playedOnce) {
        cycleTime = 0;
        rateCarry = 0;
    }
    // Xorshift never leaves a state of zero, so seed 0 is replaced by 1.
    if (cycleTime == 0) generator = randomSeed == 0 ? 1u : randomSeed;
    playedOnce = true;
    emitting = true;
}

// playedOnce stays set, so OnEnable does not restart a system that was stopped.
void ParticleSystem::Stop(bool clear) {
    emitting = false;
    cycleTime = 0;
    rateCarry = 0;
    if (clear) Clear();
}

void ParticleSystem::Clear() { live.clear(); }

void ParticleSystem::Emit(int count) { Spawn(count); }

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0) return;
    // Ageing comes before emission, so new particles keep their full lifetime through the step
    // that creates them. It also runs when not emitting, which lets leftovers die out.
    AgeParticles(seconds);
    if (!emitting) return;
    // A cycle without length would never use up the step in the loop below.
    if (duration <= 0) {
        emitting = false;
        return;
    }
    float from = cycleTime;
    float to = cycleTime + seconds;
    // With duration 5, clock 4 and a step of 3, this emits over 4 to 5, then the call after the
    // loop covers 0 to 2 and the clock ends at 2.
    for (int cycle = 0; to >= duration && cycle < maximumCyclesPerStep; ++cycle) {
        EmitOver(from, duration);
        if (!loop) {
            emitting = false;
            cycleTime = duration;
            return;
        }
        to -= duration;
        from = 0;
    }
    // Reached with a full cycle left only after the cap; the skipped cycles emit nothing, but the
    // clock keeps its phase.
    if (to >= duration) to = std::fmod(to, duration);
    EmitOver(from, to);
    cycleTime = to;
}

Color ParticleSystem::CurrentColor(const Particle& particle) const {
    if (!colorOverLifetime) return particle.startColor;
    // Runs from 0 at birth to 1 at death: 0.5 s left of 2 s gives 0.75. A zero lifetime counts as
    // fully aged, which avoids dividing by zero.
    const float age = particle.startLifetime > 0 ? 1 - particle.remainingLifetime / particle.startLifetime : 1;
    return particle.startColor * colorOverLifetime->Evaluate(age);
}

float ParticleSystem::CurrentSize(const Particle& particle) const {
    const float age = particle.startLifetime > 0 ? 1 - particle.remainingLifetime / particle.startLifetime : 1;
    return particle.startSize * (startSizeFactor + (endSizeFactor - startSizeFactor) * age);
}

// Each current value serves as the fallback, so absent keys change nothing.
void ParticleSystem::SetFields(const FieldValues& fields) {
    Behaviour::SetFields(fields);
    duration = fields.Float("duration", duration);
    loop = fields.Bool("loop", loop);
    playOnAwake = fields.Bool("playOnAwake", playOnAwake);
    rateOverTime = fields.Float("rate", rateOverTime);
    startLifetime = ReadRange(fields, "lifetime", startLifetime);
    startSpeed = ReadRange(fields, "speed", startSpeed);
    startSize = ReadRange(fields, "size", startSize);
    startRotation = ReadRange(fields, "rotation", startRotation);
    angularVelocity = ReadRange(fields, "angularVelocity", angularVelocity);
    startColor = fields.ColorValue("color", startColor);
    if (fields.Find("endColor")) {
        const Color end = fields.ColorValue("endColor");
        Gradient fade;
        // The gradient starts at white because it multiplies the start colour; a particle
        // therefore ends at start colour times endColor, not at endColor itself.
        fade.SetKeys({{Color::white(), 0}, {end, 1}}, {{1, 0}, {end.a, 1}});
        colorOverLifetime = fade;
    }
    const Vector2 factors = fields.Vector2Value("sizeFactors", {startSizeFactor, endSizeFactor});
    startSizeFactor = factors.x;
    endSizeFactor = factors.y;
    gravity = fields.Vector2Value("gravity", gravity);
    shapeRadius = fields.Float("radius", shapeRadius);
    shapeAngle = fields.Float("angle", shapeAngle);
    shapeArc = fields.Float("arc", shapeArc);
    maxParticles = fields.Int("maxParticles", maxParticles);
    randomSeed = static_cast<std::uint32_t>(fields.Int("seed", static_cast<int>(randomSeed)));
    useUnscaledTime = fields.Bool("unscaledTime", useUnscaledTime);
    if (const std::string* text = fields.Find("bursts")) bursts = ReadBursts(*text);
}

void ParticleSystem::OnEnable() {
    if (playOnAwake && !playedOnce) Play();
}

void ParticleSystem::Update() { Simulate(useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()); }

float ParticleSystem::NextUnit() {
    // xorshift32: small, fast and the same sequence on every machine.
    generator ^= generator << 13;
    generator ^= generator >> 17;
    generator ^= generator << 5;
    // The top 24 bits fit a float exactly, so the result is at least 0 and always below 1.
    return static_cast<float>(generator >> 8) / 16777216.0f;
}

float ParticleSystem::Draw(ParticleRange range) { return range.min + (range.max - range.min) * NextUnit(); }

void ParticleSystem::Spawn(int count) {
    for (int index = 0; index < count && static_cast<int>(live.size()) < maxParticles; ++index) {
        Particle particle;
        // Angle 90 with arc 360 covers -90 up to 270 degrees. The order of the draws in this loop
        // is part of the seeded sequence, so reordering them changes every effect.
        const float angle = (shapeAngle + (NextUnit() - 0.5f) * shapeArc) * degreesToRadians;
        const Vector2 direction{std::cos(angle), std::sin(angle)};
        particle.position = direction * (shapeRadius * NextUnit());
        particle.velocity = direction * Draw(startSpeed);
        particle.startLifetime = Draw(startLifetime);
        particle.remainingLifetime = particle.startLifetime;
        particle.startSize = Draw(startSize);
        particle.rotation = Draw(startRotation);
        particle.angularVelocity = Draw(angularVelocity);
        particle.startColor = startColor;
        live.push_back(particle);
    }
}

// Survivors are moved down over the dead in one pass, which keeps them oldest first. Velocity
// changes before position, so gravity already affects the movement of the same step.
void ParticleSystem::AgeParticles(float seconds) {
    std::size_t kept = 0;
    for (Particle& particle : live) {
        particle.remainingLifetime -= seconds;
        if (particle.remainingLifetime <= 0) continue;
        particle.velocity += Vector3(gravity * seconds);
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.angularVelocity * seconds;
        live[kept++] = particle;
    }
    live.resize(kept);
}

void ParticleSystem::EmitOver(float from, float to) {
    // At rate 10, a 0.25 s window adds 2.5: two particles spawn and 0.5 waits for the next window.
    rateCarry += rateOverTime * (to - from);
    int count = 0;
    if (rateCarry >= 1) {
        count = static_cast<int>(rateCarry);
        rateCarry -= static_cast<float>(count);
    }
    // The window excludes its end, so a burst on a boundary between two steps fires once, and one
    // timed exactly at duration never fires.
    for (const ParticleBurst& burst : bursts)
        if (burst.time >= from && burst.time < to) count += burst.count;
    Spawn(count);
}

} // namespace Engine
