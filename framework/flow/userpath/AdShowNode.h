#pragma once

#include "framework/flow/userpath/UserPathState.h"

namespace Korvane::Core {

/// Shows an interstitial advert when one is ready and pushes "Success" once the advert has ended,
/// else pushes "Failed" at once; "Output" follows in both cases.
class AdShowNode : public UserPathFilter {
public:
    /// 2 "Success": pushed, with no arguments, after a shown advert's final callback.
    Nodes::Port successPort{*this, 2, "Success", Nodes::Port::Info::Output};
    /// 3 "Failed": pushed, with no arguments, when no interstitial is ready.
    Nodes::Port failedPort{*this, 3, "Failed", Nodes::Port::Info::Output};

    Extensions::ExtensionsIEnumerator::AnySequence GetPorts() const override;
    /// Shows the advert and waits for its outcome, or fails at once.
    Enumerator Logic() override;
};

/// Keeps asking the advert framework to load an interstitial, at most once a second, until one is ready.
class AdPreloadNode : public UserPathFilter {
public:
    /// Ends as soon as an interstitial is ready.
    Enumerator Logic() override;
};

} // namespace Korvane::Core
