#pragma once

#include "framework/flow/userpath/UserPathState.h"

namespace Korvane::Store {

/// A flow condition on the wait for the first advert; it never offers a value.
class IsWaitFirstAdsNode : public Core::UserPathValueProvider {
public:
    /// Offers nothing.
    bool TryGetValue(std::any& value) override;
};

} // namespace Korvane::Store
