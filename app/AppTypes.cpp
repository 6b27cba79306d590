#include "app/AppTypes.h"

#include "app/SettingsLauncher.h"
#include "framework/core/launch/CoreTypes.h"
#include "framework/core/types/TypeRegistry.h"
#include "framework/flow/launch/FlowTypes.h"
#include "framework/serialization/text/SerializationTypes.h"
#include "framework/ui/UITypes.h"

namespace KMatchThree {

void RegisterAppTypes() {
    Korvane::RegisterCoreTypes();
    Korvane::RegisterSerializationTypes();
    Korvane::RegisterUITypes();
    Korvane::RegisterFlowTypes();
    Korvane::TypeRegistry::Instance().Register<SettingsLauncher, Korvane::Utilities::OnLaunchModifier>(
        "KMatchThree.SettingsLauncher");
}

} // namespace KMatchThree
