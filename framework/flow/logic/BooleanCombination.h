#pragma once

#include "framework/flow/nodes/Node.h"

namespace Korvane::Nodes {

/// How the And and Or nodes fold the booleans among values; other values are ignored.
class BooleanCombination {
public:
    /// Every: true when every boolean is true (also when there is none). Any: true when at least one is.
    enum class Rule { Every, Any };

    /// The fold of the boolean items of a push's arguments.
    static bool Fold(Rule rule, const Arguments& values);
    /// The fold of every value answered by every node connected to the values port, the answers
    /// flattened in connection order; true for Every and false for Any when nothing answers. Pulled
    /// when the one-value answer is walked, and only as far as the result needs.
    static Values FoldPulled(Rule rule, const Node& node, const Port& valuesPort);
};

} // namespace Korvane::Nodes
