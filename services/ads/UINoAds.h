#pragma once

#include "framework/core/events/Event.h"

namespace KMatchThree {

/// Whether a banner occupies the bottom of the screen, for the elements that sit above it.
class UINoAds {
public:
    /// No banner takes the bottom of the screen; false at start.
    static bool IsNoAds();
    /// Stores the flag and raises onUIRemoveAds.
    static void SetNoAds(bool value);
    /// Raised whenever the flag is set.
    static Korvane::Event<>& onUIRemoveAds();
    /// Back to the start (a fresh process, for tests).
    static void Reset();
};

} // namespace KMatchThree
