#pragma once

namespace Korvane {

class TypeRegistry;

/// Registers the engine UI toolkit's component classes under "Engine.UI.<class>" (canvases,
/// groups and masks under "Engine.<class>", as the engine names them), with their bases.
void RegisterEngineUIComponents(TypeRegistry& registry);

} // namespace Korvane
