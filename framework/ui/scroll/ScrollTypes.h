#pragma once

namespace Korvane {

/// Registers the virtualized scrolls and their bodies with the type registry; the UI framework's
/// registration calls it.
void RegisterScrollTypes();

} // namespace Korvane
