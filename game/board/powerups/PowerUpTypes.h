#pragma once

namespace Korvane {
class TypeRegistry;
} // namespace Korvane

namespace KMatchThree::Core {

/// Registers the power-up chips and the explosion record.
void RegisterPowerUpTypes(Korvane::TypeRegistry& registry);

} // namespace KMatchThree::Core
