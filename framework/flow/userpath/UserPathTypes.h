#pragma once

namespace Korvane::Core {

/// Registers the application-flow graph: the path, its catalogue, its save module, its node kinds and
/// its launch step.
void RegisterUserPathTypes();

} // namespace Korvane::Core
