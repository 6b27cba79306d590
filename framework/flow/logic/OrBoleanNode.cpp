/*
 * Computes the Or of booleans: a push at the values port sends the folded result onward at once,
 * while a pull at the result port returns a sequence that does its pulling when walked.
 */
#include "framework/flow/logic/OrBoleanNode.h"

#include "framework/flow/logic/BooleanCombination.h"

namespace Korvane::Nodes {

std::string OrBoleanNode::GetTitle() const { return "Or"; }

Extensions::ExtensionsIEnumerator::AnySequence OrBoleanNode::GetPorts() const {
    return {BasicNode::GetPorts(), &valuesPort, &resultPort};
}

void OrBoleanNode::OnPortPushed(const Port&, const Port& targetPort, const Arguments& args) {
    if (&targetPort != &valuesPort) return;
    Push(resultPort, {BooleanCombination::Fold(BooleanCombination::Rule::Any, args)});
}

Answer OrBoleanNode::OnPortPulled(const Port&, const Port& targetPort) {
    if (&targetPort != &resultPort) return Values();
    // With three connected nodes answering false, true, false, the walk ends at the second and the
    // third is not asked.
    return BooleanCombination::FoldPulled(BooleanCombination::Rule::Any, *this, valuesPort);
}

} // namespace Korvane::Nodes
