/*
 * Runs each library's registration in turn, with the flow types last because they are to follow
 * the UI's.
 */
#include "framework/flow/launch/FrameworkTypes.h"

#include "framework/core/launch/CoreTypes.h"
#include "framework/flow/launch/FlowTypes.h"
#include "framework/serialization/text/SerializationTypes.h"
#include "framework/ui/UITypes.h"

namespace Korvane {

void RegisterFrameworkTypes() {
    RegisterCoreTypes();
    RegisterSerializationTypes();
    RegisterUITypes();
    RegisterFlowTypes();
}

} // namespace Korvane
