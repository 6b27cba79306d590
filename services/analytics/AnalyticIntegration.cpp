/*
 * Hands the integration itself to the event hub as a shared sink, so a shared_ptr must already own
 * the object when Initialize runs; otherwise shared_from_this throws.
 */
#include "services/analytics/AnalyticIntegration.h"

namespace Korvane::Analytics {

void AnalyticIntegration::Initialize() {
    Integration::Initialize();
    Analytic::AddSink(std::dynamic_pointer_cast<AnalyticIntegration>(shared_from_this()));
}

void AnalyticIntegration::Serialize(Serialization::Writer& writer) const {
    writer.Write("trackAll", trackAll);
    Integration::Serialize(writer);
}

void AnalyticIntegration::Deserialize(const Serialization::Reader& reader) {
    reader.Read("trackAll", trackAll);
    Integration::Deserialize(reader);
}

} // namespace Korvane::Analytics
