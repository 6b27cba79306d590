/*
 * Connects the launch code to the framework by name: the launcher and the user-path nodes go into
 * the type registry under the base type they serve, while InitialPoint's Logic is added as a
 * launch step.
 */
#include "game/meta/launch/LaunchGlueTypes.h"

#include "framework/core/launch/OnLaunchAttribute.h"
#include "framework/core/launch/OnLaunchModifier.h"
#include "framework/core/types/TypeRegistry.h"
#include "game/meta/launch/InitialPoint.h"
#include "game/meta/launch/Launcher.h"
#include "game/meta/userpath/AfterDayFromInstallNode.h"
#include "game/meta/userpath/HasAccessNode.h"
#include "game/meta/userpath/IsWaitFirstAdsNode.h"

#include <optional>

namespace KMatchThree {

void RegisterLaunchGlueTypes() {
    using Korvane::Core::UserPathValueProvider;
    auto& registry = Korvane::TypeRegistry::Instance();
    registry.Register<Launcher, Korvane::Utilities::OnLaunchModifier>("KMatchThree.Launcher");
    registry.Register<Korvane::Store::HasAccessNode, UserPathValueProvider>("Korvane.Store.HasAccessNode");
    registry.Register<Korvane::Store::AfterDayFromInstallNode, UserPathValueProvider>(
        "Korvane.Store.AfterDayFromInstallNode");
    registry.Register<Korvane::Store::IsWaitFirstAdsNode, UserPathValueProvider>("Korvane.Store.IsWaitFirstAdsNode");
    // The step is a callable and not a finished coroutine: each call starts a new Logic, whereas a
    // coroutine that has run to its end cannot be run again.
    Korvane::Utilities::OnLaunchAttribute::Register(1000, "KMatchThree.InitialPoint", "Logic", [] {
        return std::optional<Korvane::Enumerator>(InitialPoint::Logic());
    });
}

} // namespace KMatchThree
