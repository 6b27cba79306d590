/*
 * Steps the profiler once per resume with the rate gate's current answer; the gate lives in the
 * coroutine, keeping its state between frames.
 */
#include "framework/core/diagnostics/KProfilerReport.h"

#include "framework/core/guards/DelayedAccess.h"
#include "framework/debug/profiling/KProfiler.h"

namespace Korvane::Profiling {

Enumerator KProfilerReport::Update() {
    Utilities::DelayedAccess reportUpdate(1.0f, Utilities::DelayedAccess::AccessMoment::Delayed);
    while (true) {
        KProfiler::ReportStep(reportUpdate.GetAccess());
        co_yield nullptr;
    }
}

} // namespace Korvane::Profiling
