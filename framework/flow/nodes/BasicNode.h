#pragma once

#include "framework/flow/nodes/Node.h"

namespace Korvane::Nodes {

/// The base of the logic nodes that every kind of graph accepts.
class BasicNode : public Node {};

} // namespace Korvane::Nodes
