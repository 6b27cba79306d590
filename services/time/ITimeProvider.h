#pragma once

#include "framework/serialization/text/DateTime.h"

namespace Korvane {

/// A source of the current time.
class ITimeProvider {
public:
    virtual ~ITimeProvider() = default;
    /// Whether the time is known.
    virtual bool HasTime() const = 0;
    /// The local date and time.
    virtual DateTime Now() const = 0;
    /// The UTC date and time.
    virtual DateTime UTCNow() const = 0;
};

/// The device clock: always known.
class SystemTimeProvider final : public ITimeProvider {
public:
    bool HasTime() const override { return true; }
    DateTime Now() const override;
    DateTime UTCNow() const override;
};

} // namespace Korvane
