#pragma once

namespace Korvane {
class TypeRegistry;
} // namespace Korvane

namespace KMatchThree::Core {

/// Registers the teleport and the climbing-blocker generator with its reaction.
void RegisterTeleportTypes(Korvane::TypeRegistry& registry);

} // namespace KMatchThree::Core
