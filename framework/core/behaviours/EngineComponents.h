#pragma once

namespace Korvane {

/// Registers the engine's component classes with the type registry under "Engine.<class>" (with
/// their bases, so framework and game components can derive from them), and lets templates create
/// components of every registered component class by its full name.
void RegisterEngineComponents();

} // namespace Korvane
