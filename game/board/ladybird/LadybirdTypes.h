#pragma once

namespace Korvane {
class TypeRegistry;
} // namespace Korvane

namespace KMatchThree::Core {

/// Registers the ladybird and its move reaction.
void RegisterLadybirdTypes(Korvane::TypeRegistry& registry);

} // namespace KMatchThree::Core
