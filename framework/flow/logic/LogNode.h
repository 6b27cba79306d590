#pragma once

#include "framework/flow/nodes/BasicNode.h"

#include <string>

namespace Korvane::Nodes {

/// Writes its message to the engine log each time it is pushed.
class LogNode : public BasicNode {
public:
    /// 0 "Input": a push here logs the message.
    Port inputPort{*this, 0, "Input", Port::Info::Input};

    /// The text written to the engine log ("message"); an empty message logs nothing.
    std::string message;

    Extensions::ExtensionsIEnumerator::AnySequence GetPorts() const override;
    /// A push at "Input" logs the message as a plain message, without the push's arguments.
    void OnPortPushed(const Port& sourcePort, const Port& targetPort, const Arguments& args) override;
    /// Writes "ID", then "message" when there is one.
    void Serialize(Serialization::Writer& writer) const override;
    /// Reads "ID", then "message".
    void Deserialize(const Serialization::Reader& reader) override;
};

} // namespace Korvane::Nodes
