#pragma once

#include "game/meta/clock/TimeSource.h"

#include <memory>

namespace Korvane::Services {

class TrueTime;

/// The network clock as the lives see it: universal time once a time server answered, the device's monotonic
/// clock for the intervals.
class TrueTimeSource final : public KMatchThree::Meta::TimeSource {
public:
    explicit TrueTimeSource(std::shared_ptr<TrueTime> time);
    bool HasTime() const override;
    DateTime UtcNow() const override;
    std::chrono::steady_clock::time_point Monotonic() const override;

    /// The registry's network-time integration as a lives clock; none when the catalogue has no usable one.
    static std::shared_ptr<KMatchThree::Meta::TimeSource> FromRegistry();

private:
    std::shared_ptr<TrueTime> time;
};

} // namespace Korvane::Services
