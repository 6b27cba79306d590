/*
 * Answers every request for an area with a null pointer.
 */
#include "framework/debug/KProfiler.h"

namespace Korvane::Profiling {

std::unique_ptr<ProfilerArea> KProfiler::Area(std::string_view) { return nullptr; }

} // namespace Korvane::Profiling
