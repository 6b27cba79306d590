#pragma once

namespace Korvane {

/// Registers the colour schemes, colour tags and repaint components with the type registry; the UI
/// framework's registration calls it.
void RegisterColorTypes();

} // namespace Korvane
