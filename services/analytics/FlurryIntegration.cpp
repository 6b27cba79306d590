/*
 * Sends events to a bridge found by name, calling its methods through string names and untyped
 * arguments. Initialize must run first, since it looks up the bridge; until then both Event
 * overloads do nothing.
 */
#include "services/analytics/FlurryIntegration.h"

#include "engine/platform/Application.h"

#include <map>

namespace Korvane::Analytics {

void FlurryIntegration::Initialize() {
    AnalyticIntegration::Initialize();
    api = Services::ThirdPartyAPI::Get("Flurry");
    std::string key;
    switch (Engine::Application::platform()) {
    case Engine::RuntimePlatform::LinuxEditor:
        key = "EDITOR";
        break;
    case Engine::RuntimePlatform::IPhonePlayer:
        key = ApiKey_iOS;
        break;
    case Engine::RuntimePlatform::Android:
        key = ApiKey_Android;
        break;
    default:
        // Other platforms leave the key empty, which the check below turns into switching off.
        break;
    }
    if (key.empty() || !api) {
        // Nothing to talk to: staying active would only send events into the void.
        active = false;
        return;
    }
    // Call throws when the bridge has not listed this method, so a registered bridge must provide
    // it.
    api->Call(API_INIT, {key});
}

void FlurryIntegration::Event(std::string_view name) {
    // The name is copied into a std::string, so the argument owns its text and the bridge must
    // unpack that exact type.
    if (api) api->Call(API_EVENT_EMPTY, {std::string(name)});
}

void FlurryIntegration::Event(std::string_view name, const std::vector<Segment>& segments) {
    if (!api) return;
    std::map<std::string, std::string> values;
    // Later segments overwrite earlier ones with the same ID, and the map orders them by ID.
    for (const Segment& segment : segments) values[segment.ID] = segment.value;
    api->Call(API_EVENT_SEGMENTS, {std::string(name), values});
}

void FlurryIntegration::Serialize(Serialization::Writer& writer) const {
    AnalyticIntegration::Serialize(writer);
    writer.Write("androidKey", ApiKey_Android);
    writer.Write("iOSKey", ApiKey_iOS);
}

void FlurryIntegration::Deserialize(const Serialization::Reader& reader) {
    AnalyticIntegration::Deserialize(reader);
    reader.Read("androidKey", ApiKey_Android);
    reader.Read("iOSKey", ApiKey_iOS);
}

} // namespace Korvane::Analytics
