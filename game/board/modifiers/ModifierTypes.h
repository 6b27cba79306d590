#pragma once

namespace Korvane {
class TypeRegistry;
} // namespace Korvane

namespace KMatchThree::Core {

/// Registers the slot modifiers and their console looks.
void RegisterModifierTypes(Korvane::TypeRegistry& registry);

} // namespace KMatchThree::Core
