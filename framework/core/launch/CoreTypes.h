#pragma once

namespace Korvane {

/// Registers the framework core's classes and launch steps; the application calls it first.
void RegisterCoreTypes();

} // namespace Korvane
