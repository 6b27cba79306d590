#pragma once

#include "framework/core/launch/OnLaunchAttribute.h"
#include "framework/flow/launch/FrameworkTypes.h"
#include "framework/serialization/stores/AssetManagerResource.h"
#include "game/levelscripts/registration/PuzzleTypes.h"
#include "game/meta/registration/MetaTypes.h"
#include "game/render/registration/RenderTypes.h"
#include "game/screens/registration/ScreenTypes.h"

namespace ScreensTest {

/// What the executable does before it reads the popups' templates and opens its display: the libraries registered in
/// its order, the pre-launch steps run and the templates of the shipped asset list read. The services and the debug
/// view stand above the screens library and its tests link neither, so they stay out.
inline void RegisterGameLibraries() {
    Korvane::RegisterFrameworkTypes();
    KMatchThree::RegisterPuzzleTypes();
    KMatchThree::RegisterRenderTypes();
    KMatchThree::RegisterMetaTypes();
    KMatchThree::RegisterScreenTypes();
    Korvane::Utilities::OnLaunchAttribute::PreLaunch();
    if (const auto items = Korvane::Serialization::AssetManagerResource::Load())
        Korvane::Serialization::AssetManagerResource::LoadTemplates(*items);
}

} // namespace ScreensTest
