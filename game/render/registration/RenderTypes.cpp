#include "game/render/registration/RenderTypes.h"

#include "framework/core/spaces/SpaceObject.h"
#include "framework/core/types/TypeRegistry.h"
#include "framework/ui/shapes/Shape2DBehaviour.h"
#include "game/render/background/SlotRenderer.h"
#include "game/render/bursts/BurstTypes.h"
#include "game/render/effects/EffectTypes.h"
#include "game/render/legacy/SlotRendererLegacy.h"
#include "game/render/providers/ProviderTypes.h"

namespace KMatchThree {

namespace {

using namespace KMatchThree::Core;
using Korvane::TypeRegistry;

void RegisterBackground(TypeRegistry& registry) {
    registry.Register<SlotRenderer, Korvane::Shapes::Shape2DBehaviour>("KMatchThree.Core.SlotRenderer");
}

void RegisterLegacy(TypeRegistry& registry) {
    registry.Register<SlotRendererLegacy, Korvane::Spaces::SpaceObject>("KMatchThree.Core.SlotRendererLegacy");
}

} // namespace

void RegisterRenderTypes() {
    TypeRegistry& registry = TypeRegistry::Instance();
    RegisterBackground(registry);
    RegisterLegacy(registry);
    Korvane::Effects::RegisterEffectTypes(registry);
    Korvane::Effects::RegisterProviderTypes(registry);
    Korvane::Effects::RegisterBurstTypes(registry);
}

} // namespace KMatchThree
