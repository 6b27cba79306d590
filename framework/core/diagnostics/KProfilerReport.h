#pragma once

#include "framework/core/routines/Enumerator.h"

namespace Korvane::Profiling {

/// The frame profiler's report routine: each frame folds the areas in, and about once a second
/// (a rate gate that opens at once) it reports them into the debug panel. It never ends.
class KProfilerReport {
public:
    /// The routine; start it on a routine core to switch the report on.
    static Enumerator Update();
};

} // namespace Korvane::Profiling
