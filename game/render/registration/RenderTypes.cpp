#include "game/render/registration/RenderTypes.h"

#include "framework/core/types/TypeRegistry.h"

namespace KMatchThree {

void RegisterRenderTypes() { [[maybe_unused]] Korvane::TypeRegistry& registry = Korvane::TypeRegistry::Instance(); }

} // namespace KMatchThree
