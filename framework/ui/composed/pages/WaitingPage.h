#pragma once

#include "framework/ui/composed/Page.h"

namespace Korvane::ComposedPages {

/// A title "Wait a moment" without a close button, shown while something loads.
class WaitingPage : public Page {
public:
    /// The language key of the title.
    static constexpr const char* titleKey = "Popups/Waiting/title";

protected:
    void Building() override;
};

} // namespace Korvane::ComposedPages
