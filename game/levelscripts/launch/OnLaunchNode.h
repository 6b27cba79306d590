#pragma once

#include "game/levelscripts/graph/LevelScriptNode.h"

#include <string>

namespace KMatchThree::Core {

/// Starts a flow when the script launches: pushes an empty argument array on "Output". Pushes that
/// arrive at it are ignored.
class OnLaunchNode : public LevelScriptNode {
public:
    /// 0 "Output": pushed once at launch.
    Korvane::Nodes::Port outputPort{*this, 0, "Output", Korvane::Nodes::Port::Info::Output};

    /// "Exception".
    std::string IconName() const override;
    Korvane::Extensions::ExtensionsIEnumerator::AnySequence GetPorts() const override;
    /// Pushes an empty argument array on "Output".
    void OnLauch() override;
};

/// The launch node that starts a level's flow; it adds nothing to OnLaunchNode.
class LevelStartNode : public OnLaunchNode {};

} // namespace KMatchThree::Core
