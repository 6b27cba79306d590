#include "framework/serialization/text/SerializableReport.h"

#include "engine/platform/Debug.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Serializator.h"

namespace Korvane::InEngineReporting {

SerializableReport::SerializableReport(std::weak_ptr<const Serialization::ISerializable> object)
    : object(std::move(object)) {}

void SerializableReport::Refresh() {
    const auto shown = object.lock();
    if (!shown) {
        entries.clear();
        return;
    }
    try {
        const Serialization::Reader reader(Serialization::Serializator::ToTextData(*shown));
        entries = reader.data().childs;
    } catch (...) {
        Engine::Debug::LogException(std::current_exception());
    }
}

} // namespace Korvane::InEngineReporting
