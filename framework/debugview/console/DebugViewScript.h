#pragma once

#include "framework/core/routines/Enumerator.h"

#include <string>
#include <vector>

namespace Korvane::Console {

/// A developer's session played through the real input path, for runs that show the debug tools:
/// "panel" presses F12 and clicks the panel's show-all button, "console" runs the panel's console
/// entry, and any other line is clicked into the console's field, typed and sent with Return.
class DebugViewScript {
public:
    /// The routine that plays the lines in order, a second apart.
    static Enumerator Play(std::vector<std::string> lines);
};

} // namespace Korvane::Console
