#pragma once

namespace Korvane {

/// Registers the framework a game stands on, library by library in subsystem order: the core, serialization, the UI
/// and the flow graphs. A game calls it first; the debug view, which a shipped game leaves out, is registered apart.
void RegisterFrameworkTypes();

} // namespace Korvane
