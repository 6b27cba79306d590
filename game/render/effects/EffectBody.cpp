/*
 * Matches an effect body with the behaviours that suit it and resets the body's parts for reuse.
 * One process-wide provider list is built from the type registry, and each body filters it once
 * into its own list, so bodies share the provider instances.
 */
#include "game/render/effects/EffectBody.h"

#include "engine/scene/GameObject.h"
#include "framework/core/types/TypeRegistry.h"

namespace Korvane::Effects {
namespace {

std::vector<std::shared_ptr<IEffectLogicProvider>>& Providers() {
    static std::vector<std::shared_ptr<IEffectLogicProvider>> providers;
    return providers;
}

bool& Built() {
    static bool built = false;
    return built;
}

} // namespace

const std::vector<std::shared_ptr<IEffectLogicProvider>>& EffectBody::allLogicProviders() {
    if (Built()) return Providers();
    // A separate flag marks the list as built, so even an empty result is not searched for again.
    Built() = true;
    const auto& registry = TypeRegistry::Instance();
    for (const TypeInfo* info : registry.FindInheritors<IEffectLogicProvider>())
        if (info->IsInstanceReady())
            if (auto provider = registry.Create<IEffectLogicProvider>(*info))
                Providers().push_back(std::move(provider));
    return Providers();
}

// Bodies that have already chosen keep their own lists and the providers in them.
void EffectBody::ResetLogicProviders() {
    Providers().clear();
    Built() = false;
}

const std::vector<std::shared_ptr<IEffectLogicProvider>>& EffectBody::GetLogicProviders() {
    if (chosen) return logicProviders;
    chosen = true;
    for (const auto& provider : allLogicProviders())
        if (provider->IsSuitable(*this)) logicProviders.push_back(provider);
    return logicProviders;
}

} // namespace Korvane::Effects

namespace Korvane::Effects {

void EffectBody::Rollout() {
    const auto object = gameObject();
    if (!Engine::IsAlive(object)) return;
    // The body is itself among the components searched, and without the identity test it would
    // call its own Rollout without end.
    for (const auto& component : object->GetComponentsInChildren<Engine::Component>(true))
        if (auto reserved = std::dynamic_pointer_cast<IReserved>(component); reserved && reserved.get() != this)
            reserved->Rollout();
}

} // namespace Korvane::Effects
