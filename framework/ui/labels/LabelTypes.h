#pragma once

namespace Korvane {

/// Registers the label classes and the reference values' launch step. Called by the UI library's
/// registration.
void RegisterLabelTypes();

} // namespace Korvane
