#pragma once

#include <memory>
#include <string_view>

namespace Korvane::Profiling {

/// The handle of a measured area; ending its life ends the area.
class ProfilerArea {
public:
    virtual ~ProfilerArea() = default;
};

/// Profiler areas. Measuring is switched off in this build: every area is a missing handle.
class KProfiler {
public:
    /// Opens a named area; the caller keeps the handle for the area's length and must accept none.
    static std::unique_ptr<ProfilerArea> Area(std::string_view name);
};

} // namespace Korvane::Profiling
