/*
 * Drives the particle systems found in a body's tree as one effect. Suitability and playback use
 * the same kind of lookup, so a body that passes the test normally has systems to start. The
 * routine starts them together, yields frame by frame until the last has died out, then clears
 * those that still exist.
 */
#include "game/render/providers/ParticlesEffectLogicProvider.h"

#include "engine/particles/ParticleSystem.h"
#include "framework/core/values/KRandom.h"
#include "game/render/providers/EffectBodyParts.h"

#include <algorithm>

namespace Korvane::Effects {

bool ParticlesEffectLogicProvider::IsSuitable(const EffectBody& body) const {
    return EffectBodyParts::Below<Engine::ParticleSystem>(body) != nullptr;
}

Enumerator ParticlesEffectLogicProvider::Logic(std::shared_ptr<ContentManager::LiveContext>,
                                               std::shared_ptr<const EffectCallbacks>,
                                               std::shared_ptr<Effect> effect) const {
    const auto body = EffectBodyParts::BodyOf(effect);
    if (!body) co_return;
    const auto systems = EffectBodyParts::AllBelow<Engine::ParticleSystem>(*body);
    if (systems.empty()) co_return;
    for (const auto& system : systems) {
        // A system still emitting or holding particles keeps its seed and only gets Play.
        if (!system->isEmitting() && !system->IsAlive())
            system->randomSeed = static_cast<std::uint32_t>(Utilities::KRandom::display()->Next());
        system->Play();
    }
    const auto anyAlive = [&systems] {
        // The left check runs first, so a system that fails it counts as finished and cannot
        // prolong the wait.
        return std::any_of(systems.begin(), systems.end(),
                           [](const auto& system) { return Engine::IsAlive(system) && system->IsAlive(); });
    };
    while (anyAlive()) co_yield nullptr;
    for (const auto& system : systems)
        if (Engine::IsAlive(system)) system->Clear();
}

} // namespace Korvane::Effects
