#pragma once

namespace Korvane {
class TypeRegistry;
} // namespace Korvane

namespace KMatchThree::Core {

/// Registers the hit descriptions, so prototypes can name them in their "hit" blocks.
void RegisterHitTypes(Korvane::TypeRegistry& registry);

} // namespace KMatchThree::Core
