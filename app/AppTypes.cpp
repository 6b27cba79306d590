#include "app/AppTypes.h"

#include "framework/core/launch/CoreTypes.h"
#include "framework/flow/launch/FlowTypes.h"
#include "framework/serialization/text/SerializationTypes.h"
#include "framework/ui/UITypes.h"
#include "game/board/registration/BoardTypes.h"
#include "game/gameplay/registration/GameplayTypes.h"
#include "game/levelscripts/registration/LevelScriptTypes.h"
#include "game/meta/registration/MetaTypes.h"
#include "game/render/registration/RenderTypes.h"
#include "game/screens/registration/ScreenTypes.h"
#include "services/registration/ServicesTypes.h"

namespace KMatchThree {

void RegisterAppTypes() {
    Korvane::RegisterCoreTypes();
    Korvane::RegisterSerializationTypes();
    Korvane::RegisterUITypes();
    Korvane::RegisterFlowTypes();
    RegisterBoardTypes();
    RegisterGameplayTypes();
    RegisterLevelScriptTypes();
    RegisterRenderTypes();
    RegisterMetaTypes();
    RegisterScreenTypes();
    Korvane::Services::RegisterServicesTypes();
}

} // namespace KMatchThree
