#pragma once

namespace Korvane {
class TypeRegistry;
} // namespace Korvane

namespace KMatchThree::Core {

/// Registers the base of board reactions.
void RegisterReactionBaseTypes(Korvane::TypeRegistry& registry);

} // namespace KMatchThree::Core
