/*
 * Starts a script's flow at launch through one output port, which GetPorts lists after the base
 * node's ports.
 */
#include "game/levelscripts/launch/OnLaunchNode.h"

namespace KMatchThree::Core {

std::string OnLaunchNode::IconName() const { return "Exception"; }

Korvane::Extensions::ExtensionsIEnumerator::AnySequence OnLaunchNode::GetPorts() const {
    return {LevelScriptNode::GetPorts(), &outputPort};
}

void OnLaunchNode::OnLauch() { Push(outputPort, {}); }

} // namespace KMatchThree::Core
