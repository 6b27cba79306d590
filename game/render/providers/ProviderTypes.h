#pragma once

namespace Korvane {
class TypeRegistry;
} // namespace Korvane

namespace Korvane::Effects {

/// Registers the effect behaviours, in the order bodies take them, with their settings components
/// and records.
void RegisterProviderTypes(TypeRegistry& registry);

} // namespace Korvane::Effects
