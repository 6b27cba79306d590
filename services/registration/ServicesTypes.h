#pragma once

namespace Korvane::Services {

/// Registers the integrations, the analytics records and the sign-in save modules with the type
/// registry, and the registry's launch step.
void RegisterServicesTypes();

} // namespace Korvane::Services
