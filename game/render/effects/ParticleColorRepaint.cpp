/*
 * Looks the particle system up afresh on each call, and leaves everything alone when the object
 * has none.
 */
#include "game/render/effects/ParticleColorRepaint.h"

#include "engine/particles/ParticleSystem.h"

namespace Korvane::Effects {

void ParticleColorRepaint::SetColor(Engine::Color colour) {
    const auto system = GetComponent<Engine::ParticleSystem>();
    if (!system) return;
    colour.a = system->startColor.a;
    system->startColor = colour;
}

} // namespace Korvane::Effects
