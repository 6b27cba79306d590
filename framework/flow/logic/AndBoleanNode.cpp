/*
 * Computes the And of booleans in two ways: a push at the values port is folded at once and sent
 * on from the result port, while a pull at the result port pulls from whatever feeds the values
 * port.
 */
#include "framework/flow/logic/AndBoleanNode.h"

#include "framework/flow/logic/BooleanCombination.h"

namespace Korvane::Nodes {

std::string AndBoleanNode::GetTitle() const { return "And"; }

Extensions::ExtensionsIEnumerator::AnySequence AndBoleanNode::GetPorts() const {
    return {BasicNode::GetPorts(), &valuesPort, &resultPort};
}

void AndBoleanNode::OnPortPushed(const Port&, const Port& targetPort, const Arguments& args) {
    if (&targetPort != &valuesPort) return;
    // Arguments true, 5, false push false; the 5 is skipped because it is not a bool.
    Push(resultPort, {BooleanCombination::Fold(BooleanCombination::Rule::Every, args)});
}

Answer AndBoleanNode::OnPortPulled(const Port&, const Port& targetPort) {
    if (&targetPort != &resultPort) return Values();
    return BooleanCombination::FoldPulled(BooleanCombination::Rule::Every, *this, valuesPort);
}

} // namespace Korvane::Nodes
