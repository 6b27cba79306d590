#pragma once

#include "framework/flow/nodes/BasicNode.h"

#include <string>

namespace Korvane::Nodes {

/// The logical Or of booleans (true when at least one boolean is true, false when there is none), pushed on or pulled
/// from "Result (Boolean)".
class OrBoleanNode : public BasicNode {
public:
    /// 0 "Values (Booleans)": the booleans arrive here, pushed or pulled.
    Port valuesPort{*this, 0, "Values (Booleans)", Port::Info::Input};
    /// 1 "Result (Boolean)": the result, pushed as a one-element argument array or pulled.
    Port resultPort{*this, 1, "Result (Boolean)", Port::Info::Output};

    /// "Or".
    std::string GetTitle() const override;
    Extensions::ExtensionsIEnumerator::AnySequence GetPorts() const override;
    /// A push at "Values (Booleans)" folds the booleans among its arguments and pushes the result.
    void OnPortPushed(const Port& sourcePort, const Port& targetPort, const Arguments& args) override;
    /// At "Result (Boolean)": the fold of every value pulled from "Values (Booleans)"; elsewhere no values.
    Answer OnPortPulled(const Port& sourcePort, const Port& targetPort) override;
};

} // namespace Korvane::Nodes
