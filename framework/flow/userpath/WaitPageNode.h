#pragma once

#include "framework/flow/userpath/UserPathState.h"

#include <string>
#include <vector>

namespace Korvane::UI {

/// Waits until one of its pages is shown after the run began (a page that is current already does
/// not count), then until nothing animates. A list that never matches waits for ever.
class WaitPageNode : public Core::UserPathFilter {
public:
    /// The page IDs it waits for ("pages").
    std::vector<std::string> pages;

    /// Waits for a show of one of the pages, then for the UI to settle.
    Enumerator Logic() override;
    /// Writes "ID", then "pages".
    void Serialize(Serialization::Writer& writer) const override;
    /// Reads "ID", then "pages" (the list is replaced).
    void Deserialize(const Serialization::Reader& reader) override;
};

} // namespace Korvane::UI
