#pragma once

namespace Korvane {

/// Registers the vibration settings and the vibration launch step. Called by the UI library's registration.
void RegisterVibrationTypes();

} // namespace Korvane
