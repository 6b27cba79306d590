/*
 * Starts the derived node's Logic when its trigger port is pushed, using the same RunOnLevelSpace
 * as ActionNode but adding no output port.
 */
#include "game/levelscripts/graph/LevelFinalNode.h"

#include "game/levelscripts/graph/ActionNode.h"

namespace KMatchThree::Core {

Korvane::Extensions::ExtensionsIEnumerator::AnySequence LevelFinalNode::GetPorts() const {
    return {LevelScriptNode::GetPorts(), &triggerPort};
}

void LevelFinalNode::OnPortPushed(const Korvane::Nodes::Port&, const Korvane::Nodes::Port& targetPort,
                                  const Korvane::Nodes::Arguments& args) {
    if (&targetPort == &triggerPort) OnTrigger(args);
}

// The routine handle is not kept, so another push starts a further run beside the first.
void LevelFinalNode::OnTrigger(const Korvane::Nodes::Arguments& args) { RunOnLevelSpace(context, Logic(args)); }

} // namespace KMatchThree::Core
