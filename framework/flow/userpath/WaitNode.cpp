#include "framework/flow/userpath/WaitNode.h"

#include "framework/core/routines/Waits.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"

#include <memory>

namespace Korvane::Core {

Extensions::ExtensionsIEnumerator::AnySequence WaitNode::GetPorts() const {
    return {UserPathFilter::GetPorts(), &durationPort};
}

Enumerator WaitNode::Logic() {
    float duration = 0;
    if (!Pull(durationPort, duration)) duration = seconds;
    const Enumerator wait(std::make_shared<Coroutines::Wait>(duration));
    co_yield wait;
}

void WaitNode::Serialize(Serialization::Writer& writer) const {
    UserPathFilter::Serialize(writer);
    writer.Write("seconds", seconds);
}

void WaitNode::Deserialize(const Serialization::Reader& reader) {
    UserPathFilter::Deserialize(reader);
    reader.Read("seconds", seconds);
}

} // namespace Korvane::Core
