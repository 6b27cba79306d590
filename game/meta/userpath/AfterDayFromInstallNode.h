#pragma once

#include "framework/flow/userpath/UserPathState.h"

#include <cstdint>

namespace Korvane::Store {

/// A flow condition on the days since the install. The profile keeps no install date, so only the
/// day of the install itself (0) can be answered: true.
class AfterDayFromInstallNode : public Core::UserPathValueProvider {
public:
    /// The day asked about ("checkDay").
    std::int32_t checkDay = 0;

    /// True for day 0; nothing for any other day.
    bool TryGetValue(std::any& value) override;
    /// Writes "ID", then "checkDay".
    void Serialize(Serialization::Writer& writer) const override;
    /// Reads "ID", then "checkDay".
    void Deserialize(const Serialization::Reader& reader) override;
};

} // namespace Korvane::Store
