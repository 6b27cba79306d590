#pragma once

namespace Korvane {

/// Registers the UI framework's classes and launch steps; the application calls it after the core's.
void RegisterUITypes();

} // namespace Korvane
