#pragma once

#include "framework/flow/nodes/BasicNode.h"

#include <optional>

namespace Korvane::Nodes {

/// Branches a trigger on a pulled condition: pushes "True" or "False". When the pull fails, the last
/// condition it pulled decides; before any pull has succeeded, a trigger pushes nothing.
class IfNode : public BasicNode {
public:
    /// 0 "Trigger": a push here pulls the condition and branches.
    Port triggerPort{*this, 0, "Trigger", Port::Info::Input};
    /// 1 "Condition (Boolean)": pulled for a bool at every trigger.
    Port conditionPort{*this, 1, "Condition (Boolean)", Port::Info::Input};
    /// 2 "True": pushed, with no arguments, when the condition is true.
    Port truePort{*this, 2, "True", Port::Info::Output};
    /// 3 "False": pushed, with no arguments, when the condition is false.
    Port falsePort{*this, 3, "False", Port::Info::Output};

    /// The last condition pulled successfully (not saved).
    std::optional<bool> condition;

    Extensions::ExtensionsIEnumerator::AnySequence GetPorts() const override;
    /// A push at "Trigger" pulls the condition and pushes the branch; other pushes are ignored.
    void OnPortPushed(const Port& sourcePort, const Port& targetPort, const Arguments& args) override;
};

} // namespace Korvane::Nodes
