#include "game/render/registration/RenderTypes.h"

#include "framework/core/types/TypeRegistry.h"
#include "game/render/bursts/BurstTypes.h"
#include "game/render/effects/EffectTypes.h"
#include "game/render/providers/ProviderTypes.h"

namespace KMatchThree {

void RegisterRenderTypes() {
    Korvane::TypeRegistry& registry = Korvane::TypeRegistry::Instance();
    Korvane::Effects::RegisterEffectTypes(registry);
    Korvane::Effects::RegisterProviderTypes(registry);
    Korvane::Effects::RegisterBurstTypes(registry);
}

} // namespace KMatchThree
