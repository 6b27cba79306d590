#pragma once

namespace Korvane {
class TypeRegistry;
} // namespace Korvane

namespace KMatchThree::Core {

/// Registers the board reactions of the gameplay.
void RegisterReactionTypes(Korvane::TypeRegistry& registry);

} // namespace KMatchThree::Core
