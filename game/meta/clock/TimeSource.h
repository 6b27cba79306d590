#pragma once

#include "framework/serialization/text/DateTime.h"

#include <chrono>
#include <memory>

namespace KMatchThree::Meta {

/// A trusted clock for timers that must survive restarts: universal time once it is known, and a monotonic reading
/// that a change of the device's clock cannot move.
class TimeSource {
public:
    virtual ~TimeSource() = default;
    /// Whether the universal time is known (a network clock answers only after a server replied).
    virtual bool HasTime() const = 0;
    /// The current universal time; meaningful only while HasTime.
    virtual Korvane::DateTime UtcNow() const = 0;
    /// A reading that only moves forward, at the pace of real time.
    virtual std::chrono::steady_clock::time_point Monotonic() const = 0;
};

/// The device's own clock: always has time.
class DeviceTimeSource final : public TimeSource {
public:
    bool HasTime() const override { return true; }
    Korvane::DateTime UtcNow() const override;
    std::chrono::steady_clock::time_point Monotonic() const override;
};

} // namespace KMatchThree::Meta
