#pragma once

namespace Korvane {

/// Registers the node-graph classes: the graph, the node bases, the logic nodes and the
/// application-flow graph. The application calls it after the UI library's registration.
void RegisterFlowTypes();

} // namespace Korvane
