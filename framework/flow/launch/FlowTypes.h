#pragma once

namespace Korvane {

/// Registers the node-graph classes: the graph, the node bases and the logic nodes. The application
/// calls it after the serialization library's registration.
void RegisterFlowTypes();

} // namespace Korvane
