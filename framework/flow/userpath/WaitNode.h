#pragma once

#include "framework/flow/userpath/UserPathState.h"

namespace Korvane::Core {

/// Waits a span of scaled game time: the float pulled from "Duration (Float)", else "seconds".
class WaitNode : public UserPathFilter {
public:
    /// 2 "Duration (Float)": pulled for the wait at the start of every run.
    Nodes::Port durationPort{*this, 2, "Duration (Float)", Nodes::Port::Info::Input};

    /// The wait in seconds when the duration port offers none ("seconds").
    float seconds = 5.0f;

    Extensions::ExtensionsIEnumerator::AnySequence GetPorts() const override;
    /// Waits the pulled duration or "seconds".
    Enumerator Logic() override;
    /// Writes "ID", then "seconds".
    void Serialize(Serialization::Writer& writer) const override;
    /// Reads "ID", then "seconds".
    void Deserialize(const Serialization::Reader& reader) override;
};

} // namespace Korvane::Core
