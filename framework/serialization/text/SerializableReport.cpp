#include "framework/serialization/text/SerializableReport.h"

#include "engine/platform/Debug.h"
#include "framework/debug/secrets/SecretTexts.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Serializator.h"

#include <stdexcept>

namespace Korvane::InEngineReporting {
namespace {

void HideSecrets(Serialization::Entry& entry) {
    if (entry.value) entry.value = DebugTools::SecretTexts::Hide(*entry.value);
    for (Serialization::Entry& child : entry.childs) HideSecrets(child);
}

} // namespace

SerializableReport::SerializableReport(std::weak_ptr<const Serialization::ISerializable> target)
    : target(std::move(target)) {}

void SerializableReport::Add(std::string_view name, std::weak_ptr<const Serialization::ISerializable> target) {
    Reporter::AddReport(name, std::make_shared<SerializableReport>(std::move(target)));
}

bool SerializableReport::Refresh() {
    try {
        const auto shown = target.lock();
        if (!shown) throw std::runtime_error("The reported object no longer exists");
        const Serialization::Reader reader(Serialization::Serializator::ToTextData(*shown));
        Serialization::Entry parsed = reader.data();
        HideSecrets(parsed);
        entry = std::move(parsed);
        return true;
    } catch (...) {
        Engine::Debug::LogException(std::current_exception());
        return false;
    }
}

} // namespace Korvane::InEngineReporting
