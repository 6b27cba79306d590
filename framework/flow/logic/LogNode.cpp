/*
 * Logs a stored message when its input port is pushed, and saves that message after the ID handled
 * by the base class.
 */
#include "framework/flow/logic/LogNode.h"

#include "engine/platform/Debug.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"

namespace Korvane::Nodes {

Extensions::ExtensionsIEnumerator::AnySequence LogNode::GetPorts() const { return {BasicNode::GetPorts(), &inputPort}; }

void LogNode::OnPortPushed(const Port&, const Port& targetPort, const Arguments&) {
    if (&targetPort != &inputPort || message.empty()) return;
    Engine::Debug::Log(message);
}

void LogNode::Serialize(Serialization::Writer& writer) const {
    BasicNode::Serialize(writer);
    // An empty message writes no key; a new node read from such text keeps its empty default.
    if (!message.empty()) writer.Write("message", message);
}

void LogNode::Deserialize(const Serialization::Reader& reader) {
    BasicNode::Deserialize(reader);
    reader.Read("message", message);
}

} // namespace Korvane::Nodes
