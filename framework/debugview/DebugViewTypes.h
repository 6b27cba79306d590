#pragma once

namespace Korvane {

/// Registers the debug console, its commands, the debug panel view and its builders, and their
/// start-up steps (the console's panel entry and the panel's opener).
void RegisterDebugViewTypes();

} // namespace Korvane
