/*
 * Turns a push at the trigger port into a push on one of two outputs, asking for the condition
 * each time.
 */
#include "framework/flow/logic/IfNode.h"

namespace Korvane::Nodes {

Extensions::ExtensionsIEnumerator::AnySequence IfNode::GetPorts() const {
    return {BasicNode::GetPorts(), &triggerPort, &conditionPort, &truePort, &falsePort};
}

void IfNode::OnPortPushed(const Port&, const Port& targetPort, const Arguments&) {
    if (&targetPort != &triggerPort) return;
    bool pulled = false;
    // A failed Pull sets pulled to false, so only a successful one may replace the remembered
    // condition.
    if (Pull(conditionPort, pulled)) condition = pulled;
    if (condition) Push(*condition ? truePort : falsePort, {});
}

} // namespace Korvane::Nodes
