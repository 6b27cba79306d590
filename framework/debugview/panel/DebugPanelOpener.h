#pragma once

#include "framework/core/routines/Enumerator.h"

namespace Korvane::DebugTools {

/// Opens the debug panel in developer mode: F12 or a tap of five fingers makes the view (when the
/// scene has none) and unlocks it. Outside developer mode nothing opens it.
class DebugPanelOpener {
public:
    /// Whether the keys and the five-finger tap open the panel; off by default.
    static void SetDeveloperMode(bool enabled);
    /// Whether developer mode is on.
    static bool IsDeveloperMode();
    /// Looks at this frame's input and opens the panel when asked; true when it did.
    static bool Poll();
    /// The routine that polls once a frame for the life of the run.
    static Enumerator Watch();
};

} // namespace Korvane::DebugTools
