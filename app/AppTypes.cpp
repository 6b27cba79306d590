/*
 * Runs the registration of the framework, the debug view, the puzzle, rendering, meta, services
 * and screens in one fixed sequence, so a single call covers them and the screens come after the
 * rest.
 */
#include "app/AppTypes.h"

#include "framework/debugview/DebugViewTypes.h"
#include "framework/flow/launch/FrameworkTypes.h"
#include "game/levelscripts/registration/PuzzleTypes.h"
#include "game/meta/registration/MetaTypes.h"
#include "game/render/registration/RenderTypes.h"
#include "game/screens/registration/ScreenTypes.h"
#include "services/registration/ServicesTypes.h"

namespace KMatchThree {

void RegisterAppTypes() {
    Korvane::RegisterFrameworkTypes();
    Korvane::RegisterDebugViewTypes();
    RegisterPuzzleTypes();
    RegisterRenderTypes();
    RegisterMetaTypes();
    Korvane::Services::RegisterServicesTypes();
    RegisterScreenTypes();
}

} // namespace KMatchThree
