#pragma once

namespace Korvane {
class TypeRegistry;
} // namespace Korvane

namespace KMatchThree::Core {

/// Registers the chip kinds.
void RegisterKindTypes(Korvane::TypeRegistry& registry);

} // namespace KMatchThree::Core
