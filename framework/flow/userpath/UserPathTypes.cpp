#include "framework/flow/userpath/UserPathTypes.h"

#include "framework/core/launch/OnLaunchAttribute.h"
#include "framework/core/types/TypeRegistry.h"
#include "framework/flow/userpath/AdShowNode.h"
#include "framework/flow/userpath/SaveStateNode.h"
#include "framework/flow/userpath/UserPath.h"
#include "framework/flow/userpath/UserPathData.h"
#include "framework/flow/userpath/WaitNode.h"
#include "framework/flow/userpath/WaitPageNode.h"

#include <optional>

namespace Korvane::Core {

void RegisterUserPathTypes() {
    using Nodes::Node;
    TypeRegistry& types = TypeRegistry::Instance();
    types.Register<UserPath, Nodes::NodeSystem>("Korvane.Core.UserPath");
    types.Register<Serialization::Storage<UserPath>, Serialization::Storage<>>(
        "Korvane.Serialization.Storage<Korvane.Core.UserPath>");
    types.Register<UserPathData, Serialization::GameData::Module>("Korvane.Core.UserPathData");
    types.Register<UserPathState, Node>("Korvane.Core.UserPathState");
    types.Register<UserPathSource, UserPathState>("Korvane.Core.UserPathSource");
    types.Register<UserPathFilter, UserPathState>("Korvane.Core.UserPathFilter");
    types.Register<UserPathValueProvider, UserPathSource>("Korvane.Core.UserPathValueProvider");
    types.Register<UserPath::AppEvent, UserPathSource>("Korvane.Core.UserPath+AppEvent");
    types.Register<WaitNode, UserPathFilter>("Korvane.Core.WaitNode");
    types.Register<UI::WaitPageNode, UserPathFilter>("Korvane.UI.WaitPageNode");
    types.Register<AdShowNode, UserPathFilter>("Korvane.Core.AdShowNode");
    types.Register<AdPreloadNode, UserPathFilter>("Korvane.Core.AdPreloadNode");
    types.Register<SaveStateNode, UserPathFilter>("Korvane.Core.SaveStateNode");
    Utilities::OnLaunchAttribute::Register(1, "Korvane.Core.UserPath", "Initialize", [] {
        UserPath::Initialize();
        return std::optional<Enumerator>{};
    });
}

} // namespace Korvane::Core
