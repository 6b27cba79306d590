#include "framework/core/CoreTypes.h"

#include "framework/core/OnLaunchModifier.h"
#include "framework/core/TypeRegistry.h"

namespace Korvane {

void RegisterCoreTypes() {
    TypeRegistry::Instance().Register<Utilities::OnLaunchModifier>("Korvane.Utilities.OnLaunchModifier");
}

} // namespace Korvane
